#include "DragDrop.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

namespace pk {
namespace {

Vec2 fingerInWorld(Scene& scene) {
    Engine* engine = Engine::current();
    return engine ? engine->pointer().world(scene, engine->viewport()) : Vec2{};
}

} // namespace

void ExampleDragDrop::onPointerDown() {
    m_home = object().worldPosition();
    Vec2 finger = fingerInWorld(scene());
    m_offset = {m_home.x - finger.x, m_home.y - finger.y};
    scene().tweens().stop(object()); // a glide home in progress ends under the finger
}

void ExampleDragDrop::onPointerDrag() {
    Vec2 finger = fingerInWorld(scene());
    object().setWorldPosition({finger.x + m_offset.x, finger.y + m_offset.y, m_home.z});
}

void ExampleDragDrop::onPointerUp() {
    Vec3 at = object().worldPosition();
    SceneObject* target = scene().tryFind(basket);
    std::optional<Rect> area = target ? rendererBounds(*target) : std::nullopt;
    bool inside = area && area->contains({at.x, at.y});
    Vec3 to = inside ? target->worldPosition() : m_home;
    log::info(std::string("ExampleDragDrop: ") + (inside ? "dropped in " + basket : "back home"));
    scene().tweens().request(object(), TweenKind::Move,
                             {.x = to.x, .y = to.y, .time = 0.3f, .ease = Ease::EaseOutQuad});
}

} // namespace pk
