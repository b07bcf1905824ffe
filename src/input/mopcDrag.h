#pragma once
// Drag and drop: keeps its object under the finger, checks every drag frame
// whether the object's pivot has reached a target (the drop rules), and if so
// ends its own drag and starts the scene's next step; let go earlier and the
// object snaps back to where it was picked up. Added by Utilities::addDrag.
// Not for sliders or followers without drops (Haul, FollowMouse).

#include "engine/base/Math.h"
#include "engine/scene/Script.h"

#include <functional>
#include <string>
#include <vector>

namespace pk {

class SceneObject;

class mopcDrag : public Script {
public:
    using Notification = std::vector<std::function<void()>>;

    void start() override;
    void onPointerDown(const PointerEvent& e) override;
    /// Every frame while held after a press on this object, moved or not.
    void onPointerDrag(const PointerEvent& e) override;
    /// Reached only when no drop has ended the drag.
    void onPointerUp(const PointerEvent& e) override;

    /// World x and y of the object at the last press, shared by every drag
    /// component: only one object is ever dragged at a time.
    static Vec2& setPosOnUP();

    SceneObject* Rect1 = nullptr; ///< set by scene data, if at all; unused
    Vec3 screenPoint;             ///< its z is the depth of the finger's world point
    Vec3 offset;                  ///< object minus finger world position at the press
    Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    std::string sceneName;      ///< the scene active when the component started
    int objectSortingOrder = 0; ///< the sprite's order at start; restored on release

private:
    // Only a press this component saw starts a drag: a component added while the
    // finger is already down must not move the object, nor snap it to the place
    // of some earlier press on another object.
    bool m_pressed = false;
};

} // namespace pk
