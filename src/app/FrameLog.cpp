/*
 * Times the drawing and presenting of the frames the harness runs and writes the figures as lines
 * of text. HeadlessFrameLog puts itself on the harness's frameDone hook when made and takes itself
 * off when destroyed. In between, each call draws the engine's current scene on a software canvas
 * or in a real window, and hands the times to FrameLog if a path was given.
 */
#include "app/FrameLog.h"

#include "app/HarnessHooks.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareCanvas.h"

#include <SDL.h>

#include <cstdio>
#include <stdexcept>

namespace pk {

FrameLog::FrameLog(const std::string& path) : m_out(path, std::ios::trunc) {
    if (!m_out) throw std::runtime_error("--frame-log: cannot write '" + path + "'");
    m_out << "# time_s update_ms draw_ms present_ms\n";
}

// A frame begun at 1.5 s with parts of 2, 3.25 and 0.5 ms becomes "1.5000 2.000 3.250 0.500". A
// line too long for the buffer is cut short, not written past its end.
void FrameLog::write(double seconds, double updateMs, double drawMs, double presentMs) {
    char line[96];
    std::snprintf(line, sizeof line, "%.4f %.3f %.3f %.3f\n", seconds, updateMs, drawMs, presentMs);
    m_out << line;
}

struct HeadlessFrameLog::Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Window(int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("--window: no display: ") + SDL_GetError());
        window = SDL_CreateWindow("Pizza Kitchen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, 0);
        // No wait for the display's refresh: the log is of the work a frame takes.
        if (window) renderer = SDL_CreateRenderer(window, -1, 0);
        if (!renderer) {
            // The message is copied before close(), whose SDL calls may replace it. close() is
            // called by hand because a constructor that throws never gets its destructor run.
            std::string why = SDL_GetError();
            close();
            throw std::runtime_error("--window: cannot open a window: " + why);
        }
    }
    ~Window() { close(); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    // The renderer goes before the window it draws in. Each call gives back one start of the video
    // subsystem, so it must run once for each start that succeeded: from the failing constructor
    // or from the destructor, never both.
    void close() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        renderer = nullptr;
        window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

HeadlessFrameLog::HeadlessFrameLog(Engine& engine, const RenderOptions& options,
                                   const std::string& path, bool window)
    : m_engine(engine), m_options(std::make_unique<RenderOptions>(options)) {
    if (!path.empty()) m_log.emplace(path);
    if (window) {
        m_window = std::make_unique<Window>(engine.viewport().width, engine.viewport().height);
        m_renderer = std::make_unique<Renderer>(m_window->renderer, *m_options);
    }
    // The hook holds a bare pointer to this object. runHarness copies the hooks when it starts, so
    // this must be made before that run and outlive it.
    harnessHooks().frameDone = [this](double updateMs) { frameDone(updateMs); };
}

HeadlessFrameLog::~HeadlessFrameLog() {
    harnessHooks().frameDone = nullptr;
    m_renderer.reset(); // its textures go before their renderer
}

void HeadlessFrameLog::frameDone(double updateMs) {
    // A frame without a scene is neither drawn nor logged.
    if (!m_engine.hasScene()) return;
    // The harness's screen: a `set size` makes a canvas of the new size.
    const Viewport& vp = m_engine.viewport();
    if (m_window) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        } // a window that is never asked for its events is taken for a hung one
    } else if (!m_canvas || m_canvas->width() != vp.width || m_canvas->height() != vp.height) {
        // Only the canvas follows a change of size; a window keeps the one it was opened with. The
        // renderer goes first, since it draws on the canvas about to be replaced.
        m_renderer.reset();
        m_canvas = std::make_unique<SoftwareCanvas>(vp.width, vp.height);
        m_renderer = std::make_unique<Renderer>(m_canvas->renderer(), *m_options);
    }
    // Stamps at 10, 14 and 14.5 ms would log 4 ms of drawing and 0.5 ms of presenting. Making a
    // new canvas comes before the first stamp and is not counted.
    const auto start = FrameLog::Clock::now();
    m_renderer->draw(m_engine.scene());
    const auto drawn = FrameLog::Clock::now();
    SDL_RenderPresent(m_window ? m_window->renderer : m_canvas->renderer());
    const auto presented = FrameLog::Clock::now();
    if (m_log)
        m_log->write(m_engine.clock().realNow(), updateMs,
                     FrameLog::millisecondsBetween(start, drawn),
                     FrameLog::millisecondsBetween(drawn, presented));
}

} // namespace pk
