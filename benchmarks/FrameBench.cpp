/*
 * Times Engine::frame on a scene that stays busy: sprites on the 900 children, tweens that go back
 * and forth, and scripts whose coroutines never end. The load is set up once, outside the timed
 * loop.
 */
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/tween/TweenRunner.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A script that keeps a timed sequence going for ever, like a scene's long task.
struct Looper : pk::Script {
    // Qualified, since this override hides the base class's start that takes a sequence.
    void start() override { pk::Script::start(Run(), "LoopAction"); }
    pk::Sequence Run() {
        for (;;) {
            object().setLocalPosition(object().localPosition() + pk::Vec3{0.01f, 0, 0});
            // Hands control back; without it the endless loop would never let the frame finish.
            co_await wait(0.1f);
        }
    }
};

// One whole frame of a 1,000-object scene with 300 running tweens and 20 sequences.
void WholeFrame(benchmark::State& state) {
    pk::ScriptRegistry& reg = pk::ScriptRegistry::shared();
    reg.add<Looper>("BenchLooper");
    pk::Engine engine("data", reg);
    engine.setScene(std::make_unique<pk::Scene>("bench", engine.clock()));
    pk::Scene& s = engine.scene();
    for (int g = 0; g < 100; ++g) {
        pk::SceneObject& group = s.create("group" + std::to_string(g));
        for (int c = 0; c < 9; ++c) {
            pk::SceneObject& o = s.create("o" + std::to_string(g * 10 + c), &group);
            o.sprite = pk::Sprite{};
            // Numbers the children 0 to 899 without gaps, so i < 300 ends at child 2 of group 33.
            int i = g * 9 + c;
            if (i < 300)
                s.tweens().request(
                    o, pk::TweenKind::Move,
                    pk::TweenRequest{.x = 5.0f, .time = 2.0f, .loop = pk::LoopType::PingPong});
            if (i < 20) o.add<Looper>();
        }
    }
    engine.frame(1.0f / 60);
    for (auto _ : state)
        engine.frame(1.0f / 60);
    // Read after the timing, the counts show whether the load was still there at the end.
    state.counters["tweens"] = static_cast<double>(s.tweens().count());
    state.counters["sequences"] = static_cast<double>(s.scheduler().sequenceCount());
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMicrosecond);

} // namespace
