/*
 * Gives drawing code a renderer that works in memory, and hands the result back as a surface, a
 * single colour or a PNG. Drawing lands in the surface made at construction until the size first
 * changes; from then on it lands in a target texture and the surface goes stale. Whether m_screen
 * is set tells pixel and savePng which of the two to read.
 */
#include "engine/render/SoftwareCanvas.h"

#include "engine/render/Pixels.h"
#include "engine/render/PngFile.h"

#include <stdexcept>

namespace pk {

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : m_surface(makeSurface(width, height)), m_width(width), m_height(height) {
    if (!m_surface) throw std::runtime_error(std::string("no canvas surface: ") + SDL_GetError());
    m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
    if (!m_renderer)
        throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
}

void SoftwareCanvas::resize(int width, int height) {
    // Going back to the first size later makes a texture too: the surface is not taken up again.
    if (width == m_width && height == m_height) return;
    // A software renderer stays bound to its surface: a new size is a target
    // texture of that size, which the renderer's output size then follows.
    SDL_SetRenderTarget(m_renderer.get(), nullptr);
    m_screen.reset(
        SDL_CreateTexture(m_renderer.get(), kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!m_screen || SDL_SetRenderTarget(m_renderer.get(), m_screen.get()) != 0)
        throw std::runtime_error(std::string("no canvas of the new size: ") + SDL_GetError());
    m_width = width;
    m_height = height;
}

SurfacePtr SoftwareCanvas::readBack() const {
    SDL_RenderFlush(m_renderer.get());
    SurfacePtr shot = makeSurface(m_width, m_height);
    // This reads the renderer's current target, so m_screen must still be bound after a resize. A
    // failed read gives null, not a half-filled picture.
    if (shot && SDL_RenderReadPixels(m_renderer.get(), nullptr, kPixelFormat, shot->pixels,
                                     shot->pitch) != 0)
        shot.reset();
    return shot;
}

Color SoftwareCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
    // SDL may queue draw calls, and the direct read of the surface's memory below would miss those
    // still waiting.
    SDL_RenderFlush(m_renderer.get());
    Uint32 p = 0;
    if (m_screen) {
        SDL_Rect one{x, y, 1, 1};
        if (SDL_RenderReadPixels(m_renderer.get(), &one, kPixelFormat, &p, 4) != 0) return {};
    } else {
        p = row(m_surface.get(), y)[x];
    }
    auto f = [](Uint32 v) { return static_cast<float>(v & 0xff) / 255.0f; };
    // Alpha is the top byte, blue the lowest: 0xff804020 gives red 128/255, green 64/255, blue
    // 32/255 and alpha 1.
    return {f(p >> 16), f(p >> 8), f(p), f(p >> 24)};
}

bool SoftwareCanvas::savePng(const std::string& path) const {
    if (!m_screen) {
        SDL_RenderFlush(m_renderer.get());
        return writePng(*m_surface, path);
    }
    SurfacePtr shot = readBack();
    return shot && writePng(*shot, path);
}

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    // With a target texture bound this is the texture's size, matching what the read below copies.
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
    SurfacePtr shot = makeSurface(w, h);
    if (!shot) return false;
    if (SDL_RenderReadPixels(renderer, nullptr, kPixelFormat, shot->pixels, shot->pitch) != 0)
        return false;
    // A window has no use for the alpha channel; keep the picture opaque.
    for (int y = 0; y < h; ++y) {
        Uint32* r = row(shot.get(), y);
        for (int x = 0; x < w; ++x)
            r[x] |= 0xff000000u;
    }
    return writePng(*shot, path);
}

} // namespace pk
