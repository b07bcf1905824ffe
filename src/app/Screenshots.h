#pragma once
// Pictures of the running game: how the app sets up its Renderer from the
// settings, and the QA harness's `screenshot FILE`, drawn by the software back
// end at the harness's screen size (1280 x 720 unless --size or `set size` say
// otherwise) so it works without a display. The window's F12 lives in
// Window.cpp. Not a recording tool: one frame per call.

#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace pk {

class Engine;
class Settings;
class SoftwareCanvas;

/// The setting pictureCacheMegabytes in bytes (the default without it); throws
/// SettingsError, naming the file, for a size the game cannot run well with.
std::size_t pictureCacheBytes(const Settings& settings);

/// The setting fit: "expand" (the default: the design area scaled evenly, the
/// scene's margin beyond it) or "stretch" (stretched to the window); throws
/// SettingsError, naming the file, for anything else.
Fit fitSetting(const Settings& settings);

/// The renderer's options for this run: pictures under `dataDir`, the font from
/// the `font` setting (else the default rounded font).
RenderOptions renderOptionsFor(const Settings& settings, const std::string& dataDir);

/// Fills the harness's screenshot hook for its lifetime (and empties it after).
/// The canvas is made at the first screenshot, so runs without any pay nothing.
class HeadlessScreenshots {
public:
    /// The harness's screen unless --size or `set size` give another.
    static constexpr int kWidth = 1280, kHeight = 720;

    HeadlessScreenshots(Engine& engine, RenderOptions options);
    ~HeadlessScreenshots();
    HeadlessScreenshots(const HeadlessScreenshots&) = delete;
    HeadlessScreenshots& operator=(const HeadlessScreenshots&) = delete;

    /// Draws the engine's current scene and writes it to `path` as PNG; false
    /// when there is no scene or the file can't be written.
    bool take(const std::string& path);

private:
    Engine& m_engine;
    RenderOptions m_options;
    std::unique_ptr<SoftwareCanvas> m_canvas;
    std::unique_ptr<Renderer> m_renderer;
};

} // namespace pk
