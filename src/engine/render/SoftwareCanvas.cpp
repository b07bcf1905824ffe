/*
 * Draws into memory instead of a window and turns the result into colours or PNG files. The
 * constructor makes the surface first and then a software renderer bound to it, so pixel() and
 * savePng() can read the drawing straight from that memory. saveRendererPng() serves any renderer,
 * so it copies the output into a fresh surface before writing.
 */
#include "engine/render/SoftwareCanvas.h"

#include "engine/render/Pixels.h"
#include "engine/render/PngFile.h"

#include <stdexcept>

namespace pk {

SoftwareCanvas::SoftwareCanvas(int width, int height) : m_surface(makeSurface(width, height)) {
    if (!m_surface) throw std::runtime_error(std::string("no canvas surface: ") + SDL_GetError());
    m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
    if (!m_renderer)
        throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
}

Color SoftwareCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
    // SDL queues draw calls; the queue must run before the surface is read, or the pixel may be
    // stale.
    SDL_RenderFlush(m_renderer.get());
    Uint32 p = row(m_surface.get(), y)[x];
    auto f = [](Uint32 v) { return static_cast<float>(v & 0xff) / 255.0f; };
    // Alpha sits in the top byte: 0xff804000 gives r 128/255, g 64/255, b 0, a 1.
    return {f(p >> 16), f(p >> 8), f(p), f(p >> 24)};
}

bool SoftwareCanvas::savePng(const std::string& path) const {
    SDL_RenderFlush(m_renderer.get());
    return writePng(*m_surface, path);
}

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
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
