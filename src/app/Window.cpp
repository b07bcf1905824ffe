#include "app/Window.h"

#include "app/FirstScene.h"
#include "app/FrameLog.h"
#include "app/FramePacer.h"
#include "app/MainLoop.h"
#include "app/Options.h"
#include "app/Screenshots.h"
#include "app/Tour.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/DeferredOutput.h"
#include "engine/audio/MixerOutput.h"
#include "engine/audio/SoundFolder.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Log.h"
#include "engine/render/FrameSignature.h"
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
#include <iostream>
#include <memory>
#include <optional>
#include <string>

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

// F12: a picture of the frame, named by the time, in the current folder.
void saveScreenshot(SDL_Renderer* renderer) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string path = std::string("pizza-kitchen-") + stamp + ".png";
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

#ifdef __EMSCRIPTEN__
bool pageHidden() {
    EmscriptenVisibilityChangeEvent status{};
    return emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.hidden;
}
#endif

void toggleFullscreen(SDL_Window* window) {
    bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log::warn(std::string("cannot switch full screen: ") + SDL_GetError());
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
    Renderer drawer(renderer.get(), drawing);
    try {
        FirstScene::Built f = first.take();
        engine.setScene(std::move(f.scene));
        drawer.adopt(std::move(f.art));
    } catch (const LoadError& e) {
        std::cerr << "pizza-kitchen: " << e.what() << "\n";
        return 2;
    }

    Pointer& pointer = engine.pointer();
    std::optional<SDL_FingerID> finger; // the one finger we follow; others are ignored
    auto fingerAt = [&](const SDL_TouchFingerEvent& t) {
        return Vec2{t.x * static_cast<float>(engine.viewport().width),
                    t.y * static_cast<float>(engine.viewport().height)};
    };
    // One frame per refresh at most, and only frames that show something new:
    // a still screen costs the scene's update and nothing else.
    FramePacer pacer(refreshRate(window.get()));
    std::optional<Tour> tour;
    if (options.tour) tour.emplace(engine);
    FrameGate gate;
    std::optional<FrameLog> frameLog;
    try {
        if (!options.frameLogPath.empty()) frameLog.emplace(options.frameLogPath);
    } catch (const std::exception& e) {
        std::cerr << "pizza-kitchen: " << e.what() << "\n";
        return 2;
    }
    const auto loopStart = FrameLog::Clock::now();
    Uint64 last = SDL_GetPerformanceCounter();
    const auto ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    bool background = false;
    bool screenshot = false;
    // Minimised or sent to the background: game time and sounds hold (the
    // store has written everything already, so being killed there loses nothing).
    auto setBackground = [&](bool on) {
        if (on == background) return;
        background = on;
        engine.setInBackground(on);
        if (!on) gate.invalidate(); // the window's pixels may not have survived
        log::info(on ? "in the background: paused" : "back from the background");
    };
    // One turn: the events, a frame of the game, and a drawing when something changed.
    // False once the game is over.
    bool paceAfter = true;
    bool shownOne = false;
    const std::function<bool()> turn = [&]() -> bool {
        paceAfter = false;
        SDL_Event e;
#ifdef __EMSCRIPTEN__
        // A page may never block; the browser stops calling a hidden tab's frames itself.
        bool got = SDL_PollEvent(&e) != 0;
#else
        // In the background nothing needs drawing: wait for events instead of spinning.
        bool got = background ? SDL_WaitEventTimeout(&e, 100) != 0 : SDL_PollEvent(&e) != 0;
#endif
        for (; got; got = SDL_PollEvent(&e) != 0) {
            switch (e.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                gate.invalidate();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                setBackground(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setBackground(false);
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) toggleFullscreen(window.get());
                if (e.key.keysym.sym == SDLK_F12) screenshot = true;
                if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
                    e.key.keysym.sym == SDLK_ESCAPE)
                    engine.pressBack();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    engine.viewport().width = std::max(1, e.window.data1);
                    engine.viewport().height = std::max(1, e.window.data2);
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                           e.window.event == SDL_WINDOWEVENT_SHOWN) {
                    gate.invalidate(); // what was shown may be gone
                } else if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
                    pacer.setRefreshRate(refreshRate(window.get()));
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    setBackground(true);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                           e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                    setBackground(false);
                } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    running = false;
                }
#ifdef __EMSCRIPTEN__
                // A page is hidden when its tab is not the one shown (or the browser is
                // minimised): the same pause as a minimised window.
                // (SDL also says hidden while it sets the window up: the page's own word counts.)
                if (e.window.event == SDL_WINDOWEVENT_HIDDEN && pageHidden()) setBackground(true);
                if (e.window.event == SDL_WINDOWEVENT_SHOWN) setBackground(false);
#endif
                break;
            // SDL also reports touches as mouse events (and the other way round):
            // take each from its own kind only, so one finger is one press.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointer.press({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    pointer.moveTo(
                        {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointer.release();
                break;
            case SDL_FINGERDOWN:
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger) break;
                finger = e.tfinger.fingerId;
                pointer.press(fingerAt(e.tfinger));
                break;
            case SDL_FINGERMOTION:
                if (finger == e.tfinger.fingerId) pointer.moveTo(fingerAt(e.tfinger));
                break;
            case SDL_FINGERUP:
                if (finger == e.tfinger.fingerId) {
                    pointer.moveTo(fingerAt(e.tfinger));
                    pointer.release();
                    finger.reset();
                }
                break;
            default:
                break;
            }
        }
        if (tour && !tour->step(window.get())) running = false;
        Uint64 now = SDL_GetPerformanceCounter();
        const auto frameStart = FrameLog::Clock::now();
        engine.frame(static_cast<float>(static_cast<double>(now - last) / ticks));
        const auto updated = FrameLog::Clock::now();
        if (engine.quitRequested()) running = false;
        last = now;

        if (background || !engine.hasScene()) return running;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer.get(), &w, &h);
        if (screenshot) gate.invalidate();
        if (gate.needsDrawing(engine.scene(), w, h)) {
            drawer.draw(engine.scene());
            const auto drawn = FrameLog::Clock::now();
            if (screenshot) saveScreenshot(renderer.get());
            screenshot = false;
            SDL_RenderPresent(renderer.get());
            if (frameLog)
                frameLog->write(FrameLog::millisecondsBetween(loopStart, frameStart) / 1000,
                                FrameLog::millisecondsBetween(frameStart, updated),
                                FrameLog::millisecondsBetween(updated, drawn),
                                FrameLog::millisecondsBetween(drawn, FrameLog::Clock::now()));
            if (!shownOne) {
                firstFrameShown();
                if (!options.quitAfterFirstFrame) settled.output.openDevice();
            }
            shownOne = true;
            if (options.quitAfterFirstFrame) {
                // What ./bench startup waits for: the time to here, not to the exit.
                log::info("first frame presented");
                running = false;
            }
        }
        paceAfter = true;
        return running;
    };
    // Not after a turn in the background (its wait for events paces) or without a scene.
    const std::function<void()> pace = [&] {
        if (paceAfter) pacer.waitForNextFrame();
    };
    runMainLoop(turn, pace);
    return 0;
}

} // namespace pk
