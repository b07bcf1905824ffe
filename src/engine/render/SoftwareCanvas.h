#pragma once
// The software back end: an SDL software renderer drawing into a surface in
// memory, no display needed. The QA harness takes screenshots with it and tests
// read its pixels; the Renderer draws into it through the same code as into a
// window. Not a window: nothing is ever presented. Like a window it can change
// size under the same SDL renderer (resize), so what the renderer keeps across
// sizes is exercised headless too.

#include "engine/render/SdlHandles.h"
#include "engine/scene/Parts.h"

#include <string>

namespace pk {

class SoftwareCanvas {
public:
    /// Throws std::runtime_error when SDL cannot make the surface or renderer.
    SoftwareCanvas(int width, int height);

    SDL_Renderer* renderer() const { return m_renderer.get(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Draws at `width` x `height` from now on, through the same SDL renderer
    /// (its textures stay); what was drawn is gone. Throws as the constructor.
    void resize(int width, int height);
    /// The colour at pixel (x, y), y down from the top; components 0..1.
    Color pixel(int x, int y) const;
    /// Writes what has been drawn so far as PNG; false (and SDL_GetError) on failure.
    bool savePng(const std::string& path) const;

private:
    SurfacePtr m_surface;
    RendererPtr m_renderer;
    TexturePtr m_screen; ///< the drawing target after a resize; none at first
    int m_width = 0, m_height = 0;
    /// What has been drawn so far (the surface itself before any resize).
    SurfacePtr readBack() const;
};

/// Writes the current contents of any renderer's target as PNG (the window's F12).
/// Call it after drawing and before presenting; false on failure.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path);

} // namespace pk
