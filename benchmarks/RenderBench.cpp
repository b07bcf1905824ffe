#include "RenderBenchScene.h"

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/time/Clock.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

pk::RenderOptions optionsFor(const pk::bench::BenchArt& art) {
    pk::RenderOptions o;
    o.dataDir = art.dir();
    o.fontFile = pk::findFont("", art.dir());
    return o;
}

// One frame of a 300-sprite kitchen with 4 emitters (240 particles) and 20 texts,
// drawn by the software back end at 1280 x 720, rasters already cached.
// Target: at most 8 ms.
void SoftwareFrame300Sprites(benchmark::State& state) {
    pk::bench::BenchArt art;
    pk::Clock clock;
    pk::Scene scene("bench", clock);
    pk::bench::buildKitchen(scene, art, 300, 40, 4, 20);
    pk::SoftwareCanvas canvas(1280, 720);
    pk::Renderer renderer(canvas.renderer(), optionsFor(art));
    renderer.draw(scene);
    for (auto _ : state) {
        renderer.draw(scene);
        SDL_RenderFlush(canvas.renderer());
    }
    state.counters["drawCalls"] = renderer.drawCalls();
}
BENCHMARK(SoftwareFrame300Sprites)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same frame while a tenth of the sprites pulse (a new scale each frame, as
// "the thing offered next" does), so some frames need new rasters.
void SoftwareFrame300SpritesTenthPulsing(benchmark::State& state) {
    pk::bench::BenchArt art;
    pk::Clock clock;
    pk::Scene scene("bench", clock);
    pk::bench::buildKitchen(scene, art, 300, 40, 4, 20);
    pk::SoftwareCanvas canvas(1280, 720);
    pk::Renderer renderer(canvas.renderer(), optionsFor(art));
    int frame = 0;
    for (auto _ : state) {
        float s = 1.0f + 0.08f * std::sin(static_cast<float>(frame++) * 0.2f);
        for (std::size_t i = 1; i < scene.rootCount() && i < 300; i += 10)
            scene.root(i).setLocalScale({s, s, 1});
        renderer.draw(scene);
        SDL_RenderFlush(canvas.renderer());
    }
}
BENCHMARK(SoftwareFrame300SpritesTenthPulsing)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Rasterising every picture of a 200-object scene (200 different SVG files and
// the full-screen background) at 1280 x 720 from a cold cache, the way a scene
// start does. Target: at most 400 ms in all.
void RasteriseScene200Objects(benchmark::State& state) {
    pk::bench::BenchArt art;
    pk::Clock clock;
    pk::Scene scene("bench", clock);
    pk::bench::buildKitchen(scene, art, 201, 200, 0, 0);
    pk::SoftwareCanvas canvas(1280, 720);
    int rasters = 0;
    for (auto _ : state) {
        pk::Renderer renderer(canvas.renderer(), optionsFor(art));
        renderer.draw(scene);
        SDL_RenderFlush(canvas.renderer());
        rasters = renderer.art().rasterisations();
    }
    state.counters["rasters"] = rasters;
}
BENCHMARK(RasteriseScene200Objects)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
