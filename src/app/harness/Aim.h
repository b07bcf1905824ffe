#pragma once
// Where the harness's finger goes: which of several named objects a pointer
// command uses, the box it aims at, and that box's place in window pixels.
// Interface elements live in design-area coordinates, everything else goes
// through the camera, exactly as the hit tester sees them.

#include "app/harness/Program.h"
#include "engine/input/CameraView.h"
#include "engine/scene/Bounds.h"

#include <optional>

namespace pk {
class Scene;
class SceneObject;
} // namespace pk

namespace pk::harness {

/// The first of `names` that is active and can be touched (an enabled hit area
/// or an enabled button); failing that the first active one; else null.
SceneObject* chooseTarget(const Scene& scene, const Names& names);

/// The enabled hit areas' box, else the picture's, else the object's point; in
/// the object's own space (design area for interface elements, world otherwise).
Rect aimBounds(const SceneObject& o);

/// Window pixel of point `p` given in the space of `o` (see aimBounds), through
/// the same camera mapping the pointer uses to turn it back.
Vec2 toScreen(const CameraView& camera, const SceneObject& o, Vec2 p);

/// "no active object named 'a'" or "... named 'a', 'b' or 'c'".
std::string noneActive(const Names& names);

} // namespace pk::harness
