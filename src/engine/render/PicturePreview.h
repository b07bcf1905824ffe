#pragma once
// One picture on its own, rasterised exactly as the game draws its art (SDL_image's
// SVG reader, the game's pixel format) and written as PNG: how an artist sees a new
// drawing before it is in a scene (the harness's `picture` command).

#include <string>

namespace pk {

/// Rasterises the SVG file `svg` at `width` pixels (0: its own size, 100 px a unit)
/// and writes it to `png`. On failure returns false with the reason in `error`.
bool previewPicture(const std::string& svg, const std::string& png, int width, std::string& error);

} // namespace pk
