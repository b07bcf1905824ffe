#pragma once
// A clock, a scene with two objects and the scene's tween runner, stepped in
// frames of 1/60 s; plus a script that counts the completion calls it receives.

#include "../Fixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Script.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/tween/TweenByName.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pk::test {

inline constexpr float kFrame = 1.0f / 60;

/// Counts "Done" calls; "Again" moves its object on to x = 5 (a chained tween).
struct CompletionProbe : Script {
    int done = 0;
    int again = 0;
    void Done() { ++done; }
    void Again() {
        ++again;
        requestByName(object(), TweenKind::Move,
                      {{"x", 5.0f}, {"time", 1.0f}, {"easetype", "linear"}});
    }
};

inline void registerTweenScripts() {
    ScriptRegistry::shared()
        .add<CompletionProbe>("TweenCompletionProbe")
        .method("Done", &CompletionProbe::Done)
        .method("Again", &CompletionProbe::Again);
}

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() { registerTweenScripts(); }

    /// Frames of 1/60 s covering `seconds` (rounded to whole frames).
    void run(float seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(kFrame);
            tweens.advance(clock.delta());
        }
    }
    /// A request by name, as scripts and scene data give them.
    void request(SceneObject& o, TweenKind kind, const TweenArgs& args) {
        tweens.request(o, kind, readTweenRequest(args, o));
    }
    void move(SceneObject& o, const TweenArgs& args) { request(o, TweenKind::Move, args); }

    Clock clock;
    Scene scene{"TweenFixture", clock};
    TweenRunner& tweens = scene.tweens();
    SceneObject& a = scene.create("a");
    SceneObject& b = scene.create("b");
};

inline void expectNear(Vec3 actual, Vec3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

/// Distance between two angles on the circle, degrees in [0, 180].
inline float angleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::fmin(d, 360.0f - d);
}

} // namespace pk::test
