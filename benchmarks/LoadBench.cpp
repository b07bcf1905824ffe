#include "app/GameRegistry.h"
#include "engine/data/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/time/Clock.h"
#include "rules/StepCheck.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

pk::ScriptRegistry& gameScripts() {
    static bool registered = false;
    pk::ScriptRegistry& reg = pk::ScriptRegistry::shared();
    if (!registered) pk::registerGameScripts(reg);
    registered = true;
    return reg;
}

// Building a real scene from its file: the part of a start, and of every scene
// change, before anything is drawn. Run from the repository's root.
void LoadScene(benchmark::State& state, const char* name) {
    pk::SceneLoader loader("data", gameScripts());
    for (auto _ : state) {
        pk::Clock clock;
        benchmark::DoNotOptimize(loader.load(name, clock));
    }
}
BENCHMARK_CAPTURE(LoadScene, Splash, "Splash")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadScene, MainMenu, "MainMenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadScene, Kitchen, "CreatingElements")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadScene, Restaurant, "ServingScene")->Unit(benchmark::kMillisecond);

// The same with a loader of its own each time, which has kept nothing from an
// earlier load: the window's first scene at start-up.
void LoadSceneFirst(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        pk::SceneLoader loader("data", gameScripts());
        pk::Clock clock;
        benchmark::DoNotOptimize(loader.load(name, clock));
    }
}
BENCHMARK_CAPTURE(LoadSceneFirst, MainMenu, "MainMenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadSceneFirst, Kitchen, "CreatingElements")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadSceneFirst, Restaurant, "ServingScene")->Unit(benchmark::kMillisecond);

// The start-up check over every scene file, when no kept pass spares it.
void CheckEveryScene(benchmark::State& state) {
    pk::SceneLoader loader("data", gameScripts());
    for (auto _ : state)
        benchmark::DoNotOptimize(pk::checkStepNames(gameScripts(), loader));
}
BENCHMARK(CheckEveryScene)->Unit(benchmark::kMillisecond);

// The same through a loader that has kept nothing: a start's check.
void CheckEverySceneFirst(benchmark::State& state) {
    for (auto _ : state) {
        pk::SceneLoader loader("data", gameScripts());
        benchmark::DoNotOptimize(pk::checkStepNames(gameScripts(), loader));
    }
}
BENCHMARK(CheckEverySceneFirst)->Unit(benchmark::kMillisecond);

} // namespace
