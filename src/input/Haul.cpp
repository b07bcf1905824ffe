#include "input/Haul.h"

#include "core/Utilities.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "input/PointerWorld.h"

#include <utility>

namespace pk {
namespace {

constexpr float kReach = 4.8f; ///< local x the slider may not pass either way

void notify(const Haul::Notification& listeners) {
    for (const auto& fn : listeners)
        if (fn) fn();
}

// The finger's x on a fixed screen row: only the x of the finger moves the slider.
// Any row would do, since the press's offset keeps the object's own height.
Vec3 fingerOnRow(const Scene& scene, float depth) {
    Engine& engine = *Engine::current();
    Vec2 px{engine.pointer().screen().x, static_cast<float>(engine.viewport().height)};
    return screenToWorldAt(scene, px, depth);
}

} // namespace

Vec2& Haul::setPosOnUP() {
    static Vec2 place;
    return place;
}

void Haul::onPointerDown() {
    // Multi-touch is off for the whole game already: the engine tracks one finger.
    m_pressed = true;
    Vec3 world = object().worldPosition();
    offset = world - fingerOnRow(scene(), screenPoint.z);
    setPosOnUP() = {world.x, world.y};
    notify(ActionDownEvent);
}

void Haul::onPointerDrag() {
    if (!m_pressed) return;
    SceneObject& o = object();
    o.setWorldPosition(fingerOnRow(scene(), screenPoint.z) + offset);
    float x = o.localPosition().x;
    if (x > kReach) Utilities::Instance().changePosition(o.name(), kReach, 0);
    if (x < -kReach) Utilities::Instance().changePosition(o.name(), -kReach, 0);
    notify(ActionMoveEvent);
}

void Haul::onPointerUp() {
    if (!std::exchange(m_pressed, false)) return;
    // The game never hides the system pointer; the object stays where it is.
    notify(ActionUpEvent);
}

} // namespace pk
