/*
 * Loads an SVG at the wanted width, converts it to the renderer's pixel format and writes it as
 * PNG, stopping at the first step that fails with the reason in the error text.
 */
#include "engine/render/PicturePreview.h"

#include "engine/render/Pixels.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlHandles.h"

#include <SDL_image.h>

namespace pk {

bool previewPicture(const std::string& svg, const std::string& png, int width, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
    if (!rw) {
        error = "cannot read '" + svg + "': " + SDL_GetError();
        return false;
    }
    // Height 0: the picture keeps its own shape, as in the game.
    SurfacePtr raw(IMG_LoadSizedSVG_RW(rw, width, 0));
    // The loader leaves the stream open, so it is closed here, ahead of the check, for success and
    // failure alike.
    SDL_RWclose(rw);
    if (!raw || raw->w <= 0 || raw->h <= 0) {
        error = "'" + svg + "' is no picture SDL_image can draw: " + SDL_GetError();
        return false;
    }
    SurfacePtr pixels = converted(raw.get());
    if (!pixels || !writePng(*pixels, png)) {
        error = "cannot write '" + png + "'";
        return false;
    }
    return true;
}

} // namespace pk
