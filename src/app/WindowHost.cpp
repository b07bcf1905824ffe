/*
 * Carries one window from SDL's events to pixels on the screen. A turn drains the event queue,
 * runs the engine for the real time since the last turn, then draws and shows the scene where it
 * changed. Event handlers mostly set state that a later step reads: the flag that ends the loop,
 * the one that stops drawing, the one that asks for a screenshot. Whatever may have spoiled the
 * window's pixels must go through invalidate(), since drawing otherwise skips what looks
 * unchanged. The first frame shown also releases work put off until then: the sound device and the
 * caller's callback.
 */
#include "app/WindowHost.h"

#include "app/MainLoop.h"
#include "app/Options.h"
#include "app/Screenshots.h"
#include "engine/Engine.h"
#include "engine/audio/DeferredOutput.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareCanvas.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>

namespace pk {
namespace {

// F12: a picture of the frame, named by the time, in the current folder.
void saveScreenshot(SDL_Renderer* renderer) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string path = std::string("pizza-kitchen-") + stamp + ".png";
    // The stamp is only as fine as a second, so a second picture within it gets "-2", the next
    // "-3", and no earlier one is overwritten.
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = std::string("pizza-kitchen-") + stamp + "-" + std::to_string(n) + ".png";
    if (saveRendererPng(renderer, path))
        log::info("screenshot " + path);
    else
        log::warn("screenshot " + path + " failed: " + SDL_GetError());
}

// The rate the window's display refreshes at; 0 when SDL cannot tell.
int refreshRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void toggleFullscreen(SDL_Window* window) {
    // The desktop flag contains the plain full-screen bit, so this is true for either kind of full
    // screen.
    bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log::warn(std::string("cannot switch full screen: ") + SDL_GetError());
}

} // namespace

WindowHost::WindowHost(Engine& engine, const Options& options, SDL_Window* window,
                       SDL_Renderer* target, Renderer& drawer, DeferredOutput& sound)
    : m_engine(engine), m_options(options), m_window(window), m_target(target), m_drawer(drawer),
      m_sound(sound), m_pacer(refreshRate(window)),
      m_presenter(Presenter::forWindow(window, target)), m_last(SDL_GetPerformanceCounter()) {
    if (options.tour) m_tour.emplace(engine);
}

bool WindowHost::turn(int waitMs) {
    pumpEvents(waitMs);
    // Read after the wait for events, so that wait counts as game time; the same reading starts
    // the next turn, so the time spent drawing is not lost either.
    Uint64 now = SDL_GetPerformanceCounter();
    step(static_cast<double>(now - m_last) / static_cast<double>(SDL_GetPerformanceFrequency()));
    m_last = now;
    present();
    return m_running;
}

bool WindowHost::drawing() const {
    return !m_background && m_engine.hasScene();
}

void WindowHost::pumpEvents(int waitMs) {
    SDL_Event e;
    // Only the first event may be waited for; the rest are polled, so the call sleeps for `waitMs`
    // at most.
    bool got = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
    for (; got; got = SDL_PollEvent(&e) != 0)
        handle(e);
}

void WindowHost::handle(const SDL_Event& e) {
    // The pointer sees each event first, so a resize is still fed with the size from before it.
    m_input.feed(e, m_engine.viewport().width, m_engine.viewport().height, m_engine.pointer());
    switch (e.type) {
    case SDL_QUIT:
        m_running = false;
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        invalidate();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setBackground(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setBackground(false);
        break;
    case SDL_KEYDOWN:
        // A held key repeats; without this, holding F11 would keep flipping the window in and out
        // of full screen.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11) toggleFullscreen(m_window);
        // Only noted here: the picture is taken in present(), once a frame has been drawn.
        if (e.key.keysym.sym == SDLK_F12) m_screenshot = true;
        if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK || e.key.keysym.sym == SDLK_ESCAPE)
            m_engine.pressBack();
        break;
    case SDL_WINDOWEVENT:
        handleWindow(e.window);
        break;
    default:
        break;
    }
}

void WindowHost::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // A size of 0 becomes 1, so the viewport is never empty.
        m_engine.viewport().width = std::max(1, e.data1);
        m_engine.viewport().height = std::max(1, e.data2);
        invalidate(); // a new window surface starts out blank
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        invalidate(); // what was shown may be gone
        break;
    case SDL_WINDOWEVENT_SHOWN:
        invalidate();
        setBackground(false);
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        // SDL also says hidden while it sets a page's canvas up: the page's own word counts.
        if (hiddenMeansAway()) setBackground(true);
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        m_pacer.setRefreshRate(refreshRate(m_window));
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        setBackground(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        setBackground(false);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        m_running = false;
        break;
    default:
        break;
    }
}

void WindowHost::invalidate() {
    m_drawer.invalidate();
}

// The store has written everything already, so being killed in the background loses nothing.
void WindowHost::setBackground(bool on) {
    // One change can arrive as several events, such as minimised and then hidden; only the first
    // reaches the engine and the log.
    if (on == m_background) return;
    m_background = on;
    m_engine.setInBackground(on);
    if (!on) invalidate(); // the window's pixels may not have survived
    log::info(on ? "in the background: paused" : "back from the background");
}

void WindowHost::step(double dt) {
    // Before the engine's frame, so the scene it asks for and its taps are there when that frame
    // runs. When the tour ends, this frame still finishes.
    if (m_tour && !m_tour->step(m_window)) m_running = false;
    m_stepStart = FrameLog::Clock::now();
    m_engine.frame(static_cast<float>(dt));
    m_stepped = FrameLog::Clock::now();
    if (m_engine.quitRequested()) m_running = false;
}

void WindowHost::present() {
    // A waiting screenshot and the first-frame work stay pending until a frame is really drawn.
    if (!drawing()) return;
    // A still scene would return below without drawing, and the picture would never be taken.
    if (m_screenshot) m_drawer.invalidate();
    // Collected once, and drawn only where it looks unlike the last frame.
    DrawList list = collectDrawList(m_engine.scene());
    if (!m_drawer.drawChanges(m_engine.scene(), list)) return;
    const auto drawn = FrameLog::Clock::now();
    // Before presenting, because the renderer's pixels are not guaranteed to survive it.
    if (m_screenshot) saveScreenshot(m_target);
    m_screenshot = false;
    m_presenter.present(m_drawer.drawnAreas(), m_drawer.drewWhole());
    // In order: seconds from the host's creation to the step, then milliseconds for the step, for
    // collecting and drawing, and for presenting, which includes any screenshot.
    if (m_frameLog)
        m_frameLog->write(FrameLog::millisecondsBetween(m_started, m_stepStart) / 1000,
                          FrameLog::millisecondsBetween(m_stepStart, m_stepped),
                          FrameLog::millisecondsBetween(m_stepped, drawn),
                          FrameLog::millisecondsBetween(drawn, FrameLog::Clock::now()));
    if (!m_shownOne) {
        firstFrameShown();
        if (!m_options.quitAfterFirstFrame) m_sound.openDevice();
        // Emptied before it is called, so the callback cannot run twice and what it holds is
        // released after the call.
        if (m_afterFirstFrame) std::exchange(m_afterFirstFrame, {})();
    }
    m_shownOne = true;
    if (m_options.quitAfterFirstFrame) {
        // What ./bench startup waits for: the time to here, not to the exit.
        log::info("first frame presented");
        m_running = false;
    }
}

} // namespace pk
