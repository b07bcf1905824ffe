#pragma once
// Turning, slanting or narrowing a raster on the CPU (bilinear, on premultiplied
// colour so edges don't darken): a turned picture is then blitted upright,
// which every back end does fast, where the software back end's textured
// triangles are many times slower. Not for upright pictures: those are drawn
// as they are.

#include "engine/render/Map2D.h"
#include "engine/render/SdlHandles.h"

#include <string>

namespace pk {

/// Where the picture turned by `linear` lands, relative to where its top-left
/// corner goes: the top-left of the box around it (whole pixels) and its size.
struct ResampleBox {
    int left = 0, top = 0, width = 0, height = 0;
};
/// Corners beyond this many pixels from the origin give an empty box (0 x 0).
inline constexpr float kMaxResampleCoordinate = 1 << 24;
/// Larger results are refused (null): far bigger than any screen, and the plain
/// way of drawing clips them for free.
inline constexpr int kMaxResampleSide = 4096;

/// `linear` maps raster pixels (x right, y down) to target pixels; its
/// translation is ignored. Empty for a map that sends a corner beyond
/// kMaxResampleCoordinate or to NaN.
ResampleBox resampleBox(const Map2D& linear, int width, int height);

/// A turn rounded to a step: the angle to half a degree, the lengths of both
/// axes to 1/128 of an octave, the angle between them to half a degree. A
/// picture that turns slowly or holds still is then resampled once per step,
/// not every frame; `tag` names the step (for cache keys).
struct TurnStep {
    Map2D linear; ///< translation 0
    std::string tag;
};
TurnStep turnStep(const Map2D& linear);

/// `src` (kPixelFormat) drawn through `linear` into a surface of resampleBox's
/// size; null when the map squashes it flat, the box is empty or larger than
/// kMaxResampleSide a side, or SDL is out of memory.
SurfacePtr resample(const SDL_Surface* src, const Map2D& linear);

} // namespace pk
