#pragma once
// The finger as a point of the world, for the components that move objects with
// it. x and y are where the camera shows the finger; z is the camera's z plus a
// depth along the view, the way a screen point with a depth maps into the world.

#include "engine/base/Math.h"

namespace pk {

class Scene;

/// The pointer's world position this frame, at `depth` in front of the camera.
Vec3 pointerWorld(const Scene& scene, float depth);
/// The world position of window pixel `px` at `depth` in front of the camera.
Vec3 screenToWorldAt(const Scene& scene, Vec2 px, float depth);

} // namespace pk
