#pragma once
// The one conversion between window pixels and the world: the window's viewport
// (how the design area fits the window) plus the scene's camera (its position,
// zoom and depth). The pointer, hit testing, the renderer and the QA harness's
// aim all map points through it. Interface elements live in the design area,
// which the camera does not move; an anchored object is shifted on screen
// towards its window edge (Viewport::anchorShift), the same for drawing and touch.

#include "engine/base/Math.h"
#include "engine/input/Viewport.h"

namespace pk {

class Scene;
class SceneObject;

struct CameraView {
    Viewport viewport;
    View view;
    float z = 0; ///< the camera object's world z (0 without a camera)

    /// The camera of `scene` as seen through `viewport`, as of now.
    static CameraView of(const Scene& scene, const Viewport& viewport);

    /// Window pixel (y down) -> world point under the camera.
    Vec2 screenToWorld(Vec2 px) const { return view.designToWorld(viewport.screenToDesign(px)); }
    /// The same with a depth: z is the camera's z plus `depth` along the view,
    /// the way a screen point with a depth maps into the world.
    Vec3 screenToWorld(Vec2 px, float depth) const {
        Vec2 w = screenToWorld(px);
        return {w.x, w.y, z + depth};
    }
    Vec2 worldToScreen(Vec2 w) const { return viewport.designToScreen(view.worldToDesign(w)); }
    Vec2 screenToDesign(Vec2 px) const { return viewport.screenToDesign(px); }
    Vec2 designToScreen(Vec2 d) const { return viewport.designToScreen(d); }

    /// How far (design units) `o` is drawn from where its transform puts it: its
    /// anchor's shift, (0, 0) for an object without one.
    Vec2 shiftOf(const SceneObject& o) const;
    /// A point in `o`'s own space (the design area for interface elements, the
    /// world otherwise) -> the window pixel it is drawn at, its anchor included.
    Vec2 toScreen(const SceneObject& o, Vec2 p) const;
    /// A window pixel -> the point of `o`'s own space drawn there.
    Vec2 fromScreen(const SceneObject& o, Vec2 px) const {
        return ownPoint(o, screenToDesign(px), screenToWorld(px));
    }
    /// The point of `o`'s own space drawn at the design-area point `design`;
    /// `world` is that point under the camera (what an unanchored object is
    /// tested at, unchanged).
    Vec2 ownPoint(const SceneObject& o, Vec2 design, Vec2 world) const;
};

} // namespace pk
