/*
 * Keeps the pick-up place and the finger's offset from press to release: the drag adds the offset
 * to each pointer position, and the release picks the place to glide to.
 */
#include "DragDrop.h"

#include "engine/input/PointerEvent.h"
#include "engine/platform/Log.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

namespace pk {
void ExampleDragDrop::onPointerDown(const PointerEvent& e) {
    // An object caught while gliding takes the spot where it was caught as its new home.
    m_home = object().worldPosition();
    m_offset = {m_home.x - e.world.x, m_home.y - e.world.y};
    scene().tweens().stop(object()); // a glide home in progress ends under the finger
}

void ExampleDragDrop::onPointerDrag(const PointerEvent& e) {
    object().setWorldPosition({e.world.x + m_offset.x, e.world.y + m_offset.y, m_home.z});
}

void ExampleDragDrop::onPointerUp(const PointerEvent&) {
    Vec3 at = object().worldPosition();
    SceneObject* target = scene().tryFind(basket);
    std::optional<Rect> area = target ? rendererBounds(*target) : std::nullopt;
    // The object's own position is tested, not the finger's. With no such basket, area is empty
    // and target is not read through.
    bool inside = area && area->contains({at.x, at.y});
    Vec3 to = inside ? target->worldPosition() : m_home;
    log::info(std::string("ExampleDragDrop: ") + (inside ? "dropped in " + basket : "back home"));
    scene().tweens().request(object(), TweenKind::Move,
                             {.x = to.x, .y = to.y, .time = 0.3f, .ease = Ease::EaseOutQuad});
}

} // namespace pk
