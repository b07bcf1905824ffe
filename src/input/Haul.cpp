#include "input/Haul.h"

#include "core/Utilities.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Scene.h"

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
Vec3 fingerOnRow(const PointerEvent& e, float depth) {
    Vec2 px{e.screen.x, static_cast<float>(e.camera.viewport.height)};
    return e.camera.screenToWorld(px, depth);
}

} // namespace

Vec2& Haul::setPosOnUP() {
    static Vec2 place;
    return place;
}

void Haul::onPointerDown(const PointerEvent& e) {
    // Multi-touch is off for the whole game already: the engine tracks one finger.
    m_pressed = true;
    Vec3 world = object().worldPosition();
    offset = world - fingerOnRow(e, screenPoint.z);
    setPosOnUP() = {world.x, world.y};
    notify(ActionDownEvent);
}

void Haul::onPointerDrag(const PointerEvent& e) {
    if (!m_pressed) return;
    SceneObject& o = object();
    o.setWorldPosition(fingerOnRow(e, screenPoint.z) + offset);
    float x = o.localPosition().x;
    if (x > kReach) Utilities::Instance().changePosition(o, kReach, 0);
    if (x < -kReach) Utilities::Instance().changePosition(o, -kReach, 0);
    notify(ActionMoveEvent);
}

void Haul::onPointerUp(const PointerEvent&) {
    if (!std::exchange(m_pressed, false)) return;
    // The game never hides the system pointer; the object stays where it is.
    notify(ActionUpEvent);
}

} // namespace pk
