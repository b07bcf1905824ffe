#pragma once
// Maps between window pixels, the 12.8 x 7.2 design area and the world.
// The design area is stretched to the window (stretch-to-fit); the camera's
// position and zoom pick the part of the world shown (zoom 2 shows half the width).
// Interface elements live in design-area coordinates: the camera does not move them.
// Window pixels to world and back go through CameraView (engine/input/CameraView.h).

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

} // namespace pk
