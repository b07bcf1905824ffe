#pragma once
// Maps between window pixels, the 12.8 x 7.2 design area and the world.
// The design area is scaled evenly to fit the window and centred (`Fit::Expand`):
// a window of another shape shows more than the design area on two sides, the
// margin. `Fit::Stretch` stretches it to the window instead (circles turn into
// ovals; kept for comparison). At 16:9 both are the same, to the bit.
// The camera's position and zoom pick the part of the world shown (zoom 2 shows
// half the width). Interface elements live in design-area coordinates: the camera
// does not move them. An anchored object keeps its corner or edge of the window
// (anchorShift). Window pixels to world and back go through CameraView
// (engine/input/CameraView.h).

#include "engine/base/Math.h"

#include <optional>
#include <string_view>

namespace pk {

class Scene;

enum class Fit { Expand, Stretch };

/// "expand" or "stretch"; nullopt for anything else.
std::optional<Fit> fitNamed(std::string_view name);

struct Viewport {
    static constexpr float kDesignWidth = 12.8f;
    static constexpr float kDesignHeight = 7.2f;
    int width = 1280; ///< window pixels
    int height = 720;
    Fit fit = Fit::Expand;

    /// Where the design area lands in the window, in pixels (y down).
    struct Box {
        float left = 0, top = 0, width = 1280, height = 720;
    };
    Box designBox() const;
    /// The design-area units the window shows across and up (the design area's
    /// size, or more on two sides under Fit::Expand).
    Vec2 shownSize() const;
    /// How far (design units) an object anchored towards `anchor` (each of x, y
    /// -1, 0 or 1: left/bottom, middle, right/top) moves to keep its distance
    /// from that edge of the window rather than of the design area.
    Vec2 anchorShift(Vec2 anchor) const;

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
