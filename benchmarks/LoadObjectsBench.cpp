// The loader's time per object: scenes of many plain sprites, up to the most a
// scene may hold, so a cost that grows faster than the objects shows.

#include "engine/data/SceneLoader.h"
#include "engine/data/loader/Load.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/time/Clock.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A data folder holding scenes/Many.json of `n` sprites, each with a child.
class ManyObjects {
public:
    explicit ManyObjects(int n)
        : m_dir(fs::temp_directory_path() /
                ("pk-bench-objects-" + std::to_string(::getpid()) + "-" + std::to_string(n))) {
        fs::create_directories(m_dir / "scenes");
        std::ofstream out(m_dir / "scenes" / "Many.json");
        out << R"({"name": "Many", "objects": [)";
        for (int i = 0; i < n; i += 2)
            out << (i ? ", " : "") << R"({"name": "o)" << i << R"(", "position": [)" << i % 13
                << R"(, 1], "sprite": {"size": [1, 1], "color": "#ff8800", "order": 2},)"
                << R"( "children": [{"name": "c", "textMesh": {"text": "x"}}]})";
        out << "]}";
    }
    ~ManyObjects() {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    ManyObjects(const ManyObjects&) = delete;
    ManyObjects& operator=(const ManyObjects&) = delete;
    std::string dir() const { return m_dir.string(); }

private:
    fs::path m_dir;
};

void LoadObjects(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ManyObjects data(n);
    pk::SceneLoader loader(data.dir(), pk::ScriptRegistry::shared());
    for (auto _ : state) {
        pk::Clock clock;
        benchmark::DoNotOptimize(loader.load("Many", clock));
    }
    // Seconds per object, the figure to compare across sizes.
    state.counters["perObject"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(LoadObjects)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(pk::loader::kMaxObjects)
    ->Unit(benchmark::kMillisecond);

} // namespace
