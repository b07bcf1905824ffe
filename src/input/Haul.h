#pragma once
// A sideways slider: while pressed, the object follows the finger's x only (its
// height stays what it was at the press) and is held within local x -4.8..4.8.
// Released, it stays where it is. No drops, no sounds (see mopcDrag for those).

#include "engine/base/Math.h"
#include "engine/scene/Script.h"

#include <functional>
#include <vector>

namespace pk {

class SceneObject;

class Haul : public Script {
public:
    using Notification = std::vector<std::function<void()>>;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

    /// World x and y at the last press, shared by every Haul; kept, never read.
    static Vec2& setPosOnUP();

    SceneObject* Rect1 = nullptr; ///< set by scene data, if at all; unused
    Vec3 screenPoint;             ///< its z is the depth of the finger's world point
    Vec3 offset;                  ///< object minus finger world point at the press
    Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;

private:
    bool m_pressed = false; ///< only a press this component saw starts a slide
};

} // namespace pk
