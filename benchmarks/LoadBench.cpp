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

// The start-up check over every scene file, when no kept pass spares it.
void CheckEveryScene(benchmark::State& state) {
    pk::SceneLoader loader("data", gameScripts());
    for (auto _ : state)
        benchmark::DoNotOptimize(pk::checkStepNames(gameScripts(), loader));
}
BENCHMARK(CheckEveryScene)->Unit(benchmark::kMillisecond);

} // namespace
