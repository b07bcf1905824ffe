#pragma once
// Pictures of frames as PNG files: screenshots written, and read back by the
// tests that check them. Through libpng itself on the desktop, so that the game
// needs of SDL_image only its SVG reader (linked in whole, without the dozen
// picture libraries its other readers bring in).

#include "engine/render/SdlHandles.h"

#include <string>

namespace pk {

/// Writes `pixels` (kPixelFormat) to `path`; false when it cannot.
bool writePng(SDL_Surface& pixels, const std::string& path);
/// The picture in `path` in kPixelFormat; null when it cannot be read.
SurfacePtr readPng(const std::string& path);

} // namespace pk
