#include "app/Window.h"

#include "app/FirstScene.h"
#include "app/FrameLog.h"
#include "app/MainLoop.h"
#include "app/Options.h"
#include "app/Screenshots.h"
#include "app/WindowHost.h"
#include "core/SoundKinds.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/DeferredOutput.h"
#include "engine/audio/MixerOutput.h"
#include "engine/audio/SoundFolder.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Memory.h"
#include "engine/render/Presenter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/scene/Scene.h"
#include "engine/store/ProgressStore.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pk {
namespace {

struct VideoSystem {
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};
struct DestroyWindow {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct DestroyRenderer {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// Said from a checkout, where the game is not on the PATH: ./play builds and
// starts it, and passes the harness's options on.
constexpr const char* kNoDisplay =
    "pizza-kitchen: no display found; run it headless from the checkout, e.g.\n"
    "  ./play --headless --script tests/e2e/frontend/map_buttons.pks\n";

// The dummy and offscreen drivers "work" but nobody can see or touch them.
bool displayUsable() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)
        return false;
    return SDL_GetNumVideoDisplays() >= 1;
}

// Run on the sound worker (SDL's audio system may be slow to give up on a
// missing sound card; the window does not wait for it).
std::unique_ptr<AudioOutput> openMixer(std::string& error) {
    return MixerOutput::open(error);
}

// The sound worker is inside SDL's audio system until it has settled; SDL's
// systems must not start or stop while it is.
struct SoundSettled {
    DeferredOutput& output;
    ~SoundSettled() { output.wait(); }
};

// Whether the machine has a graphics device at all. Without one, OpenGL can only
// draw on the CPU (see drawsOnTheCpu), and asking for it would load and start a
// software rasteriser (tens of MiB resident for the whole run) only to put it away.
bool gpuDevicePresent() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("card")) return true;
    return false;
#else
    return true;
#endif
}

// An "accelerated" OpenGL renderer on a machine without a GPU driver is Mesa
// drawing on the CPU, on every core, at several times the cost of SDL's own
// software renderer drawing the same frames.
bool drawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    if (!name) return false;
    std::string n(reinterpret_cast<const char*>(name));
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (n.find(cpu) != std::string::npos) return true;
    return false;
}

} // namespace

int runWindow(Engine& engine, const Options& options, const Settings& settings,
              const std::string& firstScene, const std::string& storePath,
              const std::function<bool()>& checksPass) {
    // The checks' verdict comes before anything is shown, as it did when they ran first.
    auto noDisplay = [&] {
        if (!checksPass()) return 2;
        std::cerr << kNoDisplay;
        return 1;
    };
    SDL_SetMainReady();
    limitAllocatorArenas();
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    int width = 1280, height = 720;
    RenderOptions drawing = renderOptionsFor(settings, engine.loader().dataDir());
    // Beside the saved progress: read back on the next start instead of made again.
    // (Not in a page: its files all go to the browser's storage after each save.)
#ifndef __EMSCRIPTEN__
    if (!storePath.empty())
        drawing.rasterFolder =
            (std::filesystem::path(storePath).parent_path() / "rasters").string();
    // The window's size is known now unless the screen decides it.
    bool sizeKnown = !options.fullscreen;
#else
    (void)storePath;
    bool sizeKnown = false;
#endif
    FirstScene first(engine, firstScene, drawing, sizeKnown ? width : 0, sizeKnown ? height : 0);
#if defined(__linux__) && !defined(__ANDROID__)
    // On a desktop without X or Wayland, SDL's own probing prints lines of its
    // own before failing; say it in our one line instead.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER"))
        return noDisplay();
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return noDisplay();
    VideoSystem video;
    if (!displayUsable()) return noDisplay();
    if (!checksPass()) return 2;

    // A software renderer draws into the window's surface; by default SDL shows
    // that surface through an OpenGL texture, which on a machine without a GPU
    // driver costs more than all our drawing. The plain X11/Wayland copy is cheap.
    // Set before the sound worker starts: SDL's hints are not for two threads.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (!gpuDevicePresent()) {
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
        log::info("no graphics device; drawing with SDL's own software renderer");
    }
    // Sound before the first scene, so its play-on-start sources are heard; the
    // device itself opens on a worker once the first frame is shown (loading
    // the mixer and probing the sound card would slow that frame down on a
    // machine with two cores); what was asked for meanwhile starts where it has got to.
    auto output = std::make_unique<DeferredOutput>(
        &openMixer, [](const std::string& error) { log::warn("playing without sound: " + error); },
        DeferredOutput::Now{}, DeferredOutput::Opening::Later);
    SoundSettled settled{*output};
    engine.setAudio(
        std::make_unique<Audio>(SoundFolder(SoundFolder::defaultDir()), std::move(output)));
    setUpMix(engine.audio());

#ifdef __EMSCRIPTEN__
    // In a page the window is the canvas, which the page sizes to the browser's window.
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) ==
            EMSCRIPTEN_RESULT_SUCCESS &&
        cssWidth >= 1 && cssHeight >= 1) {
        width = static_cast<int>(cssWidth);
        height = static_cast<int>(cssHeight);
    }
    // The canvas's pixels are the page's size times the screen's pixel ratio (SDL follows
    // the ratio as it changes); the window's size, and so touches, stay in the page's units.
    flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    std::unique_ptr<SDL_Window, DestroyWindow> window(SDL_CreateWindow(
        "Pizza Kitchen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!window) {
        std::cerr << "pizza-kitchen: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
#ifdef __EMSCRIPTEN__
    // The page's loop waits for the browser's animation frames itself (app/MainLoop.cpp):
    // SDL must neither wait inside a frame nor set the browser's frame timing.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    const Uint32 presenting = 0;
#else
    const Uint32 presenting = SDL_RENDERER_PRESENTVSYNC;
#endif
    SDL_GetWindowSize(window.get(), &engine.viewport().width, &engine.viewport().height);
    // (A window manager that gives another size than asked for only costs the
    // first frame's pictures being rasterised as it is drawn.)
    int pixelsWide = engine.viewport().width, pixelsHigh = engine.viewport().height;
#ifdef __EMSCRIPTEN__
    SDL_GL_GetDrawableSize(window.get(), &pixelsWide, &pixelsHigh);
#endif
    first.windowSize(pixelsWide, pixelsHigh);
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | presenting));
    if (renderer && drawsOnTheCpu(renderer.get())) {
        log::info("OpenGL here is a software rasteriser; drawing with SDL's own software renderer");
        renderer.reset();
    }
    if (!renderer) // no GPU: software still shows the game
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        std::cerr << "pizza-kitchen: cannot draw in the window: " << SDL_GetError() << "\n";
        return 1;
    }
    // SDL's software renderer draws into the window's own pixels, which stay
    // from one frame to the next: a frame need only draw again what changed.
    drawing.redrawChangesOnly = drawsIntoWindowSurface(renderer.get());
    // Written after the first frame, or at the latest on exit (after the
    // workers that keep rasters in it have stopped).
    std::unique_ptr<RasterFiles> kept;
    std::vector<ArtCache::Wish> later;
    Renderer drawer(renderer.get(), drawing);
    try {
        FirstScene::Built f = first.take([&drawer](const std::string& key, SDL_Surface* pixels) {
            drawer.uploadAhead(key, pixels);
        });
        engine.setScene(std::move(f.scene));
        drawer.adopt(std::move(f.art));
        kept = std::move(f.kept);
        later = std::move(f.later);
    } catch (const LoadError& e) {
        std::cerr << "pizza-kitchen: " << e.what() << "\n";
        return 2;
    }

    std::optional<FrameLog> frameLog;
    try {
        if (!options.frameLogPath.empty()) frameLog.emplace(options.frameLogPath);
    } catch (const std::exception& e) {
        std::cerr << "pizza-kitchen: " << e.what() << "\n";
        return 2;
    }
    WindowHost host(engine, options, window.get(), renderer.get(), drawer, settled.output);
    if (frameLog) host.logFrames(&*frameLog);
    // What the first frame has off the screen is made once it is shown, so
    // that nothing competes with it; until then the drawer leaves it alone.
    std::packaged_task<ArtCache::Ahead()> making;
    if (!later.empty()) {
        making = std::packaged_task<ArtCache::Ahead()>(
            [dir = drawing.dataDir, files = kept.get(), wishes = std::move(later)] {
                return ArtCache::rasteriseAhead(dir, wishes, files);
            });
        drawer.adoptLater(making.get_future(), engine.scene());
    }
    std::future<void> afterwards; // waited for before `making` and `kept` go
    if (making.valid() || kept)
        host.afterFirstFrame([&afterwards, &making, &kept] {
            afterwards = std::async(std::launch::async, [&making, &kept] {
                if (making.valid()) making();
                if (kept) kept->writeQueued();
            });
        });
    runMainLoop(host);
    return 0;
}

} // namespace pk
