/*
 * Creates, converts, mirrors, uploads and measures pictures in the renderer's one CPU pixel
 * format. Functions that make a picture hand back an owning pointer, null on failure, and leave
 * their source unchanged.
 */
#include "engine/render/Pixels.h"

#include <algorithm>

namespace pk {

// Sizes below 1 are raised to 1, so a 0 x 5 request gives a 1 x 5 surface.
SurfacePtr makeSurface(int w, int h) {
    SurfacePtr s(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, kPixelFormat));
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

SurfacePtr converted(SDL_Surface* s) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(s, kPixelFormat, 0));
}

SurfacePtr mirrored(const SDL_Surface* s, bool flipX, bool flipY) {
    SurfacePtr out = makeSurface(s->w, s->h);
    if (!out) return out;
    for (int y = 0; y < s->h; ++y) {
        // With flipY in a picture 4 rows high, row 0 is read from row 3 and row 3 from row 0.
        const Uint32* src = row(s, flipY ? s->h - 1 - y : y);
        Uint32* dst = row(out.get(), y);
        if (flipX)
            std::reverse_copy(src, src + s->w, dst);
        else
            std::copy(src, src + s->w, dst);
    }
    return out;
}

TexturePtr upload(SDL_Renderer* renderer, SDL_Surface* s) {
    TexturePtr t(SDL_CreateTextureFromSurface(renderer, s));
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

// Counts the pitch and not the width, so padding at the end of the rows is included.
std::size_t pixelBytes(const SDL_Surface* s) {
    return s ? static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h) : 0;
}

std::size_t pixelBytes(SDL_Texture* t) {
    Uint32 format = 0;
    int w = 0, h = 0;
    if (!t || SDL_QueryTexture(t, &format, nullptr, &w, &h) != 0) return 0;
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * SDL_BYTESPERPIXEL(format);
}

bool isOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const Uint32* r = row(s, y);
        for (int x = 0; x < s->w; ++x)
            if ((r[x] >> 24) != 0xff) return false;
    }
    return true;
}

} // namespace pk
