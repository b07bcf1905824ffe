#pragma once
// The software back end: an SDL software renderer drawing into a surface in
// memory, no display needed. The QA harness takes screenshots with it and tests
// read its pixels; the Renderer draws into it through the same code as into a
// window. Not a window: nothing is ever presented.

#include "engine/render/SdlHandles.h"
#include "engine/scene/Parts.h"

#include <string>

namespace pk {

class SoftwareCanvas {
public:
    /// Throws std::runtime_error when SDL cannot make the surface or renderer.
    SoftwareCanvas(int width, int height);

    SDL_Renderer* renderer() const { return m_renderer.get(); }
    SDL_Surface* surface() const { return m_surface.get(); }
    int width() const { return m_surface->w; }
    int height() const { return m_surface->h; }
    /// The colour at pixel (x, y), y down from the top; components 0..1.
    Color pixel(int x, int y) const;
    /// Writes what has been drawn so far as PNG; false (and SDL_GetError) on failure.
    bool savePng(const std::string& path) const;

private:
    SurfacePtr m_surface;
    RendererPtr m_renderer;
};

/// Writes the current contents of any renderer's target as PNG (the window's F12).
/// Call it after drawing and before presenting; false on failure.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path);

} // namespace pk
