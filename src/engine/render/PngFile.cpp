/*
 * Writes and reads PNG files in the renderer's pixel format, through SDL_image or through libpng's
 * simplified API as the build chooses. Both variants offer the same two functions and report
 * failure by false or null.
 */
#include "engine/render/PngFile.h"

#include "engine/render/Pixels.h"

#ifdef PK_PNG_BY_SDL_IMAGE
#include <SDL_image.h>
#else
#include <png.h>
#endif

#include <cstring>

namespace pk {

#ifdef PK_PNG_BY_SDL_IMAGE
// A page and a phone link the whole of SDL_image anyway (built with only the readers it needs).
bool writePng(SDL_Surface& pixels, const std::string& path) {
    return IMG_SavePNG(&pixels, path.c_str()) == 0;
}

SurfacePtr readPng(const std::string& path) {
    SurfacePtr any(IMG_Load(path.c_str()));
    if (!any) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(any.get(), kPixelFormat, 0));
}
#else
namespace {
// kPixelFormat's bytes in memory, on a little-endian machine: B, G, R, A.
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "PNG byte order assumes a little-endian machine");
constexpr png_uint_32 kPngFormat = PNG_FORMAT_BGRA;
} // namespace

bool writePng(SDL_Surface& pixels, const std::string& path) {
    // libpng is told below that the bytes are BGRA and cannot check it, so another layout would
    // come out with wrong colours.
    if (pixels.format->format != kPixelFormat) return false;
    png_image image;
    // The simplified API wants the struct zeroed, with only the version set, before its first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.w);
    image.height = static_cast<png_uint_32>(pixels.h);
    image.format = kPngFormat;
    bool ok =
        png_image_write_to_file(&image, path.c_str(), 0, pixels.pixels, pixels.pitch, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

SurfacePtr readPng(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return nullptr;
    // Set after the header is read, this makes libpng convert whatever the file holds to BGRA
    // while it decodes.
    image.format = kPngFormat;
    SurfacePtr s = makeSurface(static_cast<int>(image.width), static_cast<int>(image.height));
    // The rows are decoded straight into the surface, with its pitch as the row stride. If
    // makeSurface failed, the read is still open and png_image_free has to end it.
    if (!s || !png_image_finish_read(&image, nullptr, s->pixels, s->pitch, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return s;
}
#endif

} // namespace pk
