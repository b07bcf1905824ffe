#pragma once
// The line of a background picture that is carried on into a screen's margin:
// one row (or column) a little inside an edge, softened along its length so a
// thing that touches the edge (a sun, a tree trunk) leaves a soft glow in the
// margin rather than a hard stripe. CPU work on a raster's pixels only.

#include "engine/render/SdlHandles.h"

namespace pk {

enum class Edge { Top, Bottom, Left, Right };

/// Row or column `inset` pixels inside `edge` of `picture` (kPixelFormat), as a
/// 1-pixel-thick surface (w x 1 for top and bottom, 1 x h for the sides), each
/// pixel the mean of its `radius` neighbours either side. Null when SDL is out
/// of memory.
SurfacePtr edgeLine(const SDL_Surface* picture, Edge edge, int inset, int radius);

} // namespace pk
