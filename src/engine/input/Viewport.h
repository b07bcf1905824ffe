#pragma once
// Maps between window pixels, the 12.8 x 7.2 design area and the world.
// The design area is stretched to the window (stretch-to-fit); the camera's
// position and zoom pick the part of the world shown (zoom 2 shows half the width).
// Interface elements live in design-area coordinates: the camera does not move them.

#include "engine/base/Math.h"

namespace pk {

class Scene;

struct Viewport {
    static constexpr float kDesignWidth = 12.8f;
    static constexpr float kDesignHeight = 7.2f;
    int width = 1280; ///< window pixels
    int height = 720;

    /// Window pixel (y down) -> design-area point (origin at the centre, y up).
    Vec2 screenToDesign(Vec2 px) const;
    Vec2 designToScreen(Vec2 d) const;
};

/// The camera's view: position (world units) and zoom factor.
struct View {
    Vec2 center;
    float zoom = 1;
    static View of(const Scene& scene); ///< from the scene's camera object, or the default
    Vec2 designToWorld(Vec2 d) const { return center + d * (1.0f / zoom); }
    Vec2 worldToDesign(Vec2 w) const { return (w - center) * zoom; }
};

inline Vec2 screenToWorld(const Viewport& vp, const View& view, Vec2 px) {
    return view.designToWorld(vp.screenToDesign(px));
}
inline Vec2 worldToScreen(const Viewport& vp, const View& view, Vec2 w) {
    return vp.designToScreen(view.worldToDesign(w));
}

} // namespace pk
