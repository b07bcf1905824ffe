#include "input/mopcDrag.h"

#include "core/Utilities.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Scene.h"
#include "input/Drops.h"
#include "rules/DragFeedback.h"

#include <utility>

namespace pk {
namespace {

void notify(const mopcDrag::Notification& listeners) {
    for (const auto& fn : listeners)
        if (fn) fn();
}

} // namespace

Vec2& mopcDrag::setPosOnUP() {
    static Vec2 place;
    return place;
}

void mopcDrag::start() {
    // Multi-touch is off for the whole game already: the engine tracks one finger.
    sceneName = scene().name();
    // The finger pad may have no picture; only objects with feedback rows (which
    // all have sprites) ever get their order restored.
    objectSortingOrder = object().sprite ? object().sprite->order : 0;
}

void mopcDrag::onPointerDown(const PointerEvent& e) {
    m_pressed = true;
    SceneObject& o = object();
    Vec3 world = o.worldPosition();
    offset = world - e.worldAt(screenPoint.z);
    setPosOnUP() = {world.x, world.y};
    if (o.name() != kSilentDrag) Utilities::Instance().playSound("mouseDown_s");
    if (const DragFeedback* row = findFeedback(sceneName, o.name()))
        row->press({o, o.name(), objectSortingOrder});
    notify(ActionDownEvent);
}

void mopcDrag::onPointerDrag(const PointerEvent& e) {
    if (!m_pressed) return;
    SceneObject& o = object();
    o.setWorldPosition(e.worldAt(screenPoint.z) + offset);
    Vec3 pivot = o.worldPosition();
    applyDropRules(o, sceneName, {pivot.x, pivot.y});
    notify(ActionMoveEvent);
}

void mopcDrag::onPointerUp(const PointerEvent&) {
    if (!std::exchange(m_pressed, false)) return;
    // The game never hides the system pointer, so there is nothing to show again.
    SceneObject& o = object();
    o.setWorldPosition({setPosOnUP().x, setPosOnUP().y, 0});
    if (o.name() != kSilentDrag) Utilities::Instance().playSound("mouseUp_s");
    if (const DragFeedback* row = findFeedback(sceneName, o.name()))
        row->release({o, o.name(), objectSortingOrder});
    notify(ActionUpEvent);
}

} // namespace pk
