#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Scene::find in a 5,000-object scene against a linear scan over the same tree.
struct BigScene {
    pk::Clock clock;
    pk::Scene scene{"bench", clock};
    BigScene() {
        for (int r = 0; r < 50; ++r) {
            pk::SceneObject& root = scene.create("group" + std::to_string(r));
            for (int c = 0; c < 99; ++c)
                scene.create("obj" + std::to_string(r * 100 + c), &root);
        }
    }
};

BigScene& big() {
    static BigScene b;
    return b;
}

void FindByIndex(benchmark::State& state) {
    pk::Scene& s = big().scene;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&s.find("obj" + std::to_string((i++ * 7919) % 4900)));
    }
}
BENCHMARK(FindByIndex);

void FindByLinearScan(benchmark::State& state) {
    pk::Scene& s = big().scene;
    int i = 0;
    for (auto _ : state) {
        std::string name = "obj" + std::to_string((i++ * 7919) % 4900);
        pk::SceneObject* found = nullptr;
        s.forEach(
            [&](pk::SceneObject& o) {
                if (!found && o.name() == name) found = &o;
            },
            true);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(FindByLinearScan);

} // namespace
