#include "input/FollowMouse.h"

#include "engine/input/PointerEvent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/time/StepPacer.h"

#include <algorithm>
#include <cmath>

namespace pk {

void FollowMouse::update() {
    // Not a handler of its object: it follows the finger anywhere, so it reads
    // this frame's pointer from its scene's services.
    const PointerEvent& e = services().pointerEvent();
    if (!e.held) return;
    mousePosition = e.worldAt(0);
    SceneObject& o = object();
    Vec3 p = o.worldPosition();
    // `moveSpeed` of the way per sixtieth: what is left shrinks by (1 - moveSpeed) each.
    const float speed = std::clamp(moveSpeed, 0.0f, 1.0f);
    const float sixtieths = sixtiethsIn(scene().clock());
    const float share =
        std::fabs(sixtieths - 1) < 1e-4f ? speed : 1.0f - std::pow(1.0f - speed, sixtieths);
    o.setWorldPosition(
        {p.x + (mousePosition.x - p.x) * share, p.y + (mousePosition.y - p.y) * share, 0});
}

} // namespace pk
