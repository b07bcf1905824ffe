#pragma once
// The one conversion between window pixels and the world: the window's viewport
// plus the scene's camera (its position, zoom and depth). The pointer, the events
// handed to pointer handlers and the QA harness's aim all map points through it.
// Interface elements live in the design area, which the camera does not move.

#include "engine/base/Math.h"
#include "engine/input/Viewport.h"

namespace pk {

class Scene;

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
};

} // namespace pk
