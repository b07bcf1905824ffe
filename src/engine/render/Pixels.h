#pragma once
// The one pixel layout the renderer works in on the CPU (ARGB8888, straight
// alpha): rasterised art, text and effect results are converted to it, so the
// software back end blits them without a format conversion. Helpers here only
// touch pixels; uploading them is the caches' job.

#include "engine/render/SdlHandles.h"

#include <cstddef>
#include <cstdint>

namespace pk {

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

/// A new surface of `w` x `h` in kPixelFormat, all clear; null when SDL is out of memory.
SurfacePtr makeSurface(int w, int h);
/// A copy of `s` in kPixelFormat (null on failure).
SurfacePtr converted(SDL_Surface* s);
/// A copy of `s` (which must be in kPixelFormat), mirrored as asked.
SurfacePtr mirrored(const SDL_Surface* s, bool flipX, bool flipY);
/// A texture of `s` for `renderer`, alpha-blended; null on failure.
TexturePtr upload(SDL_Renderer* renderer, SDL_Surface* s);
/// The bytes the pixels of `s` take in memory (0 for none): what a cache
/// keeping it is charged.
std::size_t pixelBytes(const SDL_Surface* s);
/// The bytes the pixels of `t` take, as its renderer holds them (0 for none).
std::size_t pixelBytes(SDL_Texture* t);
/// True when every pixel of `s` (kPixelFormat) is fully opaque: such a picture
/// can be copied without blending, several times faster in software.
bool isOpaque(const SDL_Surface* s);

/// Row `y` of a kPixelFormat surface.
inline Uint32* row(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}
inline const Uint32* row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}
inline Uint8 alphaOf(Uint32 p) {
    return static_cast<Uint8>(p >> 24);
}
inline Uint32 withAlpha(Uint32 p, Uint8 a) {
    return (p & 0x00ffffffu) | (static_cast<Uint32>(a) << 24);
}
inline Uint32 argb(Uint8 a, Uint8 r, Uint8 g, Uint8 b) {
    return (Uint32{a} << 24) | (Uint32{r} << 16) | (Uint32{g} << 8) | Uint32{b};
}

} // namespace pk
