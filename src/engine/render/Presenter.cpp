/*
 * Puts a drawn frame on the window through two callbacks, one for the whole frame and an optional
 * one for rectangles. present tries the rectangles first where it may and falls back to the whole
 * frame when they cannot be shown, recording which of the two happened.
 */
#include "engine/render/Presenter.h"

#include <cstring>
#include <utility>

namespace pk {

bool drawsIntoWindowSurface(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
           std::strcmp(info.name, "software") == 0;
}

Presenter::Presenter(ShowWhole whole, ShowRects rects)
    : m_showWhole(std::move(whole)), m_showRects(std::move(rects)) {}

// The callbacks keep the bare pointers, so window and renderer must outlive the Presenter.
Presenter Presenter::forWindow(SDL_Window* window, SDL_Renderer* target) {
    ShowWhole whole = [target] { SDL_RenderPresent(target); };
    if (!drawsIntoWindowSurface(target)) return {whole, nullptr};
    return {whole, [window, target](const std::vector<SDL_Rect>& rects) {
                // What SDL_RenderPresent does, but for the rectangles alone:
                // the drawing queued so far reaches the surface first.
                return SDL_RenderFlush(target) == 0 &&
                       SDL_UpdateWindowSurfaceRects(window, rects.data(),
                                                    static_cast<int>(rects.size())) == 0;
            }};
}

void Presenter::present(const std::vector<PixelRect>& areas, bool whole) {
    m_shown.clear();
    m_whole = false;
    // This comes before the look at `whole`: without areas nothing is shown even when `whole` is
    // set.
    if (areas.empty()) return;
    if (!whole && m_showRects) {
        // The far edges are exclusive: x0 = 10 and x1 = 14 give a width of 4.
        for (const PixelRect& a : areas)
            if (!a.empty()) m_shown.push_back({a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0});
        if (m_shown.empty() || m_showRects(m_shown)) return;
        m_shown.clear(); // the window's surface is gone (resized): show it all
    }
    m_whole = true;
    m_showWhole();
}

} // namespace pk
