#pragma once
// Owning handles for the SDL objects the renderer makes (surfaces, textures,
// renderers, fonts), so every early return frees them. Not a wrapper of the
// SDL API: the raw pointers are passed to SDL as they are.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace pk {

struct SdlDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

} // namespace pk
