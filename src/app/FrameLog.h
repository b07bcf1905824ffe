#pragma once
// --frame-log FILE: one line per drawn frame, "time update draw present" (the
// run's seconds, then milliseconds), for ./bench frames and anyone chasing a
// slow frame. The window times its own frames; headless, HeadlessFrameLog draws
// every frame on a software canvas of the harness's screen size to time it, or
// with --window in a real window (the harness's script played on a display).

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace pk {

class Engine;
class Renderer;
class SoftwareCanvas;
struct RenderOptions;

class FrameLog {
public:
    /// Opens (truncates) `path`; throws std::runtime_error when it cannot.
    explicit FrameLog(const std::string& path);
    /// One drawn frame: when it began (run seconds) and how long each part took.
    void write(double seconds, double updateMs, double drawMs, double presentMs);

    using Clock = std::chrono::steady_clock;
    static double millisecondsBetween(Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    }

private:
    std::ofstream m_out;
};

/// Headless: hooks every frame the harness runs, draws it and logs it.
class HeadlessFrameLog {
public:
    /// `window`: draws in a window of the harness's screen size instead of a
    /// canvas (SDL_RENDER_DRIVER picks its renderer); an empty `path` logs
    /// nothing. Throws std::runtime_error when there is no display or `path`
    /// cannot be written.
    HeadlessFrameLog(Engine& engine, const RenderOptions& options, const std::string& path,
                     bool window);
    ~HeadlessFrameLog();
    HeadlessFrameLog(const HeadlessFrameLog&) = delete;
    HeadlessFrameLog& operator=(const HeadlessFrameLog&) = delete;

private:
    void frameDone(double updateMs);
    Engine& m_engine;
    std::unique_ptr<RenderOptions> m_options;
    std::optional<FrameLog> m_log;
    std::unique_ptr<SoftwareCanvas> m_canvas;
    struct Window;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Renderer> m_renderer;
};

} // namespace pk
