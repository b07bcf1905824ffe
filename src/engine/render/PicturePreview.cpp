#include "engine/render/PicturePreview.h"

#include "engine/platform/DataFiles.h"
#include "engine/render/Pixels.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlHandles.h"

#include <SDL_image.h>

namespace pk {

bool previewPicture(const std::string& svg, const std::string& png, int width, std::string& error) {
    RwPtr rw = openDataFile(svg);
    if (!rw) {
        error = "cannot read '" + svg + "': no such file";
        return false;
    }
    // Height 0: the picture keeps its own shape, as in the game.
    SurfacePtr raw(IMG_LoadSizedSVG_RW(rw.get(), width, 0));
    rw.reset();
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
