#pragma once
// What a scene shows beyond its design area when the window is of another shape
// than 16:9 (the margin): its own background carried on, never black bars. Read
// from the scene file's "margin"; drawn by the renderer behind the world.

#include "engine/scene/Parts.h"

#include <optional>
#include <string>
#include <vector>

namespace pk {

struct Margin {
    /// The margin's plain colour (also under the picture and the extension).
    std::optional<Color> color;
    /// A picture scaled evenly to cover the whole window, centred, behind the world.
    std::string image;
    /// The background objects whose picture's edges are carried on to the window's
    /// edges (the wall goes on up, the floor on down): the first one on screen
    /// (a scene whose camera travels names the background of each place).
    std::vector<std::string> extend;
    /// The world is cut at the design area's edge, as a 16:9 screen cuts it, so
    /// what waits beyond it (a card slid away, a customer about to walk in)
    /// stays unseen; anchored objects and the extended backgrounds are not cut.
    /// False: the world shows on.
    bool clip = true;
};

} // namespace pk
