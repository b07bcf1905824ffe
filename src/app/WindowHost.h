#pragma once
// One window's frames, in the engine's order: pumpEvents() hands SDL's events
// to the game (the pointer through SdlInput, keys, the window's own events),
// step(dt) runs a frame of the game, present() draws and shows what of it
// looks unlike what is on the screen. The main loop (app/MainLoop.h) calls them.

#include "app/FrameLog.h"
#include "app/FramePacer.h"
#include "app/SdlInput.h"
#include "app/Tour.h"
#include "engine/render/Presenter.h"

#include <SDL.h>

#include <functional>
#include <optional>

namespace pk {

class DeferredOutput;
class Engine;
class Renderer;
struct Options;

class WindowHost {
public:
    /// All of these must outlive the host; `sound` opens its device after the first frame.
    WindowHost(Engine& engine, const Options& options, SDL_Window* window, SDL_Renderer* target,
               Renderer& drawer, DeferredOutput& sound);

    /// Takes every waiting event; when none is waiting, waits up to `waitMs` for one.
    void pumpEvents(int waitMs);
    /// A frame of the game, `dt` seconds after the last.
    void step(double dt);
    /// Draws and presents what of the frame looks new (none of a still one).
    void present();

    /// The three, with the real time since the last turn; false once the game is over.
    bool turn(int waitMs);

    bool running() const { return m_running; }
    /// Minimised or sent away: game time and sounds hold, nothing is drawn.
    bool inBackground() const { return m_background; }
    /// Whether the last turn drew or might have (so the loop paces to the display).
    bool drawing() const;
    FramePacer& pacer() { return m_pacer; }
    /// --frame-log: a line for every frame presented from now on (`log` outlives the host).
    void logFrames(FrameLog* log) { m_frameLog = log; }
    /// Called once the first frame is shown (work the start put off).
    void afterFirstFrame(std::function<void()> then) { m_afterFirstFrame = std::move(then); }

private:
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
    void setBackground(bool on);
    /// What the window shows may be gone: the next frame is drawn whole.
    void invalidate();

    Engine& m_engine;
    const Options& m_options;
    SDL_Window* m_window;
    SDL_Renderer* m_target;
    Renderer& m_drawer;
    DeferredOutput& m_sound;
    SdlInput m_input;
    // One frame per refresh at most, and only what looks new is drawn and
    // shown: a still screen costs the scene's update and nothing else.
    FramePacer m_pacer;
    Presenter m_presenter;
    std::optional<Tour> m_tour;
    Uint64 m_last = 0;
    bool m_running = true;
    bool m_background = false;
    bool m_screenshot = false;
    bool m_shownOne = false;
    FrameLog* m_frameLog = nullptr;
    std::function<void()> m_afterFirstFrame;
    FrameLog::Clock::time_point m_started = FrameLog::Clock::now();
    FrameLog::Clock::time_point m_stepStart, m_stepped; ///< the last step's begin and end
};

} // namespace pk
