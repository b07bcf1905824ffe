#include "app/Window.h"

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Scene.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <tuple>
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

// The dummy and offscreen drivers "work" but nobody can see or touch them.
bool displayUsable() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)
        return false;
    return SDL_GetNumVideoDisplays() >= 1;
}

// Placeholder drawing until the renderer arrives: each visible sprite's box,
// filled in its colour (pictures get a colour of their own from their name),
// world first, interface elements above it, each by sorting order, then z.
void drawPlaceholder(SDL_Renderer* renderer, Engine& engine) {
    Scene& scene = engine.scene();
    const Viewport& vp = engine.viewport();
    View view = View::of(scene);
    struct Item {
        std::tuple<bool, int, float, int> key;
        const SceneObject* object;
    };
    std::vector<Item> items;
    int position = 0;
    scene.forEach(
        [&](SceneObject& o) {
            ++position;
            if (o.destroyPending() || !o.sprite || !o.sprite->visible) return;
            items.push_back({{o.ui, o.sprite->order, -o.worldPosition().z, position}, &o});
        },
        true);
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.key < b.key; });
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const Item& item : items) {
        const SceneObject& o = *item.object;
        std::optional<Rect> box = rendererBounds(o);
        if (!box) continue;
        auto screen = [&](Vec2 p) {
            return o.ui ? vp.designToScreen(p) : worldToScreen(vp, view, p);
        };
        Vec2 a = screen({box->minX, box->maxY}); // top left on screen
        Vec2 b = screen({box->maxX, box->minY});
        const Color& c = o.sprite->color;
        auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); };
        Uint8 r = byte(c.r), g = byte(c.g), bl = byte(c.b);
        if (!o.sprite->image.empty()) {
            std::size_t h = std::hash<std::string>{}(o.sprite->image);
            r = static_cast<Uint8>(64 + h % 160);
            g = static_cast<Uint8>(64 + (h >> 8) % 160);
            bl = static_cast<Uint8>(64 + (h >> 16) % 160);
        }
        SDL_SetRenderDrawColor(renderer, r, g, bl, byte(c.a * (1 - o.sprite->dissolve)));
        SDL_FRect rect{a.x, a.y, b.x - a.x, b.y - a.y};
        SDL_RenderFillRectF(renderer, &rect);
    }
}

} // namespace

int runWindow(Engine& engine, const Options& options, const Settings& settings,
              const std::string& firstScene) {
    (void)settings;
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::cerr << "pizza-kitchen: no display found; run headless: pizza-kitchen --headless "
                     "--script FILE\n";
        return 1;
    }
    VideoSystem video;
    if (!displayUsable()) {
        std::cerr << "pizza-kitchen: no display found; run headless: pizza-kitchen --headless "
                     "--script FILE\n";
        return 1;
    }

    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    std::unique_ptr<SDL_Window, DestroyWindow> window(SDL_CreateWindow(
        "Pizza Kitchen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, flags));
    if (!window) {
        std::cerr << "pizza-kitchen: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) // no GPU: software still shows the game
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        std::cerr << "pizza-kitchen: cannot draw in the window: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_GetWindowSize(window.get(), &engine.viewport().width, &engine.viewport().height);

    try {
        engine.loadNow(firstScene);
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
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    engine.viewport().width = std::max(1, e.window.data1);
                    engine.viewport().height = std::max(1, e.window.data2);
                } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    running = false;
                }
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
        Uint64 now = SDL_GetPerformanceCounter();
        engine.frame(static_cast<float>(static_cast<double>(now - last) / ticks));
        last = now;

        SDL_SetRenderDrawColor(renderer.get(), 250, 240, 220, 255);
        SDL_RenderClear(renderer.get());
        if (engine.hasScene()) drawPlaceholder(renderer.get(), engine);
        SDL_RenderPresent(renderer.get());
    }
    return 0;
}

} // namespace pk
