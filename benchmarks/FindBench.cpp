/*
 * Times name lookup in one shared scene, built on the first call of big() and kept for both
 * benchmarks. Each pass takes its next name from childName(), so both searches go through the same
 * names in the same order. big() is called ahead of the timed loops, which keeps the building of
 * the scene out of the figures.
 */
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Scene::find in a 5,000-object scene against a linear scan over the same tree.
struct BigScene {
    // Declared before scene, whose initialiser takes it: members are built in this order.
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

// Names of existing children spread over the whole scene, made before timing.
const std::vector<std::string>& childNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int i = 0; i < 4950; ++i) {
            // 4950 and 7919 share no factor, so k takes each value once. For i = 1, k is 2969:
            // group 19, child 59, "obj1959".
            int k = (i * 7919) % 4950;
            out.push_back("obj" + std::to_string((k % 50) * 100 + k / 50));
        }
        return out;
    }();
    return names;
}
const std::string& childName(int i) {
    return childNames()[static_cast<std::size_t>(i) % 4950];
}

BigScene& big() {
    static BigScene b;
    return b;
}

void FindByIndex(benchmark::State& state) {
    pk::Scene& s = big().scene;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&s.find(childName(i++)));
    }
}
BENCHMARK(FindByIndex);

void FindByLinearScan(benchmark::State& state) {
    pk::Scene& s = big().scene;
    int i = 0;
    for (auto _ : state) {
        const std::string& name = childName(i++);
        pk::SceneObject* found = nullptr;
        s.forEach(
            [&](pk::SceneObject& o) {
                // Keeps the first match; finding it does not cut the walk short.
                if (!found && o.name() == name) found = &o;
            },
            true);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(FindByLinearScan);

} // namespace
