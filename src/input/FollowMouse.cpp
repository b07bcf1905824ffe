#include "input/FollowMouse.h"

#include "engine/input/PointerEvent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"

namespace pk {

void FollowMouse::update() {
    // Not a handler of its object: it follows the finger anywhere, so it reads
    // this frame's pointer from its scene's services.
    const PointerEvent& e = services().pointerEvent();
    if (!e.held) return;
    mousePosition = e.worldAt(0);
    SceneObject& o = object();
    Vec3 p = o.worldPosition();
    o.setWorldPosition(
        {p.x + (mousePosition.x - p.x) * moveSpeed, p.y + (mousePosition.y - p.y) * moveSpeed, 0});
}

} // namespace pk
