#pragma once
// Which object a finger touches: among active objects whose enabled hit area
// holds the point (visible or not), interface elements first, then the one
// drawn on top (sorting order, then nearer z, then later in scene order).
// An object whose group holds touches (a card still arriving) is passed over.

#include "engine/base/Math.h"

namespace pk {

class Scene;
class SceneObject;
struct CameraView;

/// True when the world (or, for interface elements, design-area) point lies in
/// one of the object's enabled hit areas.
bool hitAreaContains(const SceneObject& o, Vec2 point);

/// True when an enabled script (started or about to be) on `o` or one of its parents holds
/// touches (Script::holdsTouches): a finger goes through it as if it were not there.
bool touchesHeld(const SceneObject& o);

/// `world` is the point under the camera, `design` the same point in the
/// design area (for interface elements). Null when nothing is hit.
SceneObject* pick(const Scene& scene, Vec2 world, Vec2 design);

/// The same, with anchored objects tested where `camera` draws them.
SceneObject* pick(const Scene& scene, Vec2 world, Vec2 design, const CameraView& camera);

/// The object under window pixel `screen`, seen through `camera`.
SceneObject* pickOnScreen(const Scene& scene, const CameraView& camera, Vec2 screen);

} // namespace pk
