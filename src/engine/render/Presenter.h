#pragma once
// Shows a drawn frame in a window: where the window's own pixels are drawn
// into (SDL's software renderer), only the areas the Renderer drew again;
// elsewhere the whole frame; nothing at all when nothing was drawn.

#include "engine/render/RedrawArea.h"

#include <SDL.h>

#include <functional>
#include <vector>

namespace pk {

/// Whether `renderer` is SDL's software renderer, which draws into its
/// window's surface and keeps its pixels from one frame to the next.
bool drawsIntoWindowSurface(SDL_Renderer* renderer);

class Presenter {
public:
    /// Shows the whole frame.
    using ShowWhole = std::function<void()>;
    /// Shows only these rectangles of it; false when the window cannot.
    using ShowRects = std::function<bool(const std::vector<SDL_Rect>&)>;

    /// Without `rects`, every frame drawn is shown whole.
    Presenter(ShowWhole whole, ShowRects rects);
    /// For `target` drawing into `window`: rectangles of the window's surface
    /// when `target` draws into it, SDL_RenderPresent otherwise.
    static Presenter forWindow(SDL_Window* window, SDL_Renderer* target);

    /// Shows what a frame drew: `areas` (none: nothing was drawn), or the
    /// whole target when `whole`.
    void present(const std::vector<PixelRect>& areas, bool whole);

    /// What the last present showed: the rectangles, or none; and whether it was the whole frame.
    const std::vector<SDL_Rect>& shownRects() const { return m_shown; }
    bool shownWhole() const { return m_whole; }

private:
    ShowWhole m_showWhole;
    ShowRects m_showRects;
    std::vector<SDL_Rect> m_shown;
    bool m_whole = false;
};

} // namespace pk
