/*
 * Checks effects that move an object through the scene's tween runner: a pulsing scale, a bobbing
 * arrow, a twisting lid and a swaying flower. Tests add an effect, run whole legs of its
 * back-and-forth motion and read the transform at the turning points. The tweens belong to the
 * scene, not to the effect, so they outlive it, and the runner's count shows when a second request
 * replaced the first or was dropped.
 */
#include "EffectFixture.h"

#include "core/Utilities.h"
#include "effects/TweenEffects.h"
#include "engine/tween/TweenRunner.h"

namespace pk {
namespace {

using test::EffectFixture;

// Small against the movements of 0.1 and 0.2 it is used on, yet wide enough for time summed in
// steps of 1/60 s.
constexpr float kEps = 2e-3f;

class TweenEffects : public EffectFixture {};

TEST_F(TweenEffects, PulseRunsFromTheScaleAtThatMomentToPointOneMoreAndBack) {
    SceneObject& jar = spriteAt("flour", {1, 1, 0});
    jar.setLocalScale({0.5f, 0.8f, 1});
    Utilities::Instance().addScaleBtn("flour");
    seconds(0.5f); // one leg of the ping-pong
    EXPECT_NEAR(jar.localScale().x, 0.6f, kEps);
    EXPECT_NEAR(jar.localScale().y, 0.9f, kEps);
    seconds(0.5f); // and back
    EXPECT_NEAR(jar.localScale().x, 0.5f, kEps);
    EXPECT_NEAR(jar.localScale().y, 0.8f, kEps);
    seconds(0.5f); // without end
    EXPECT_NEAR(jar.localScale().x, 0.6f, kEps);
}

TEST_F(TweenEffects, PulseStartedOverARunningOneStartsFromTheCurrentScaleAndReplacesIt) {
    SceneObject& jar = spriteAt("flour", {0, 0, 0});
    jar.add<ScalingEffect>();
    seconds(0.25f);
    // Half-way through the first leg, so the scale is somewhere between 1 and 1.1.
    float grown = jar.localScale().x;
    ASSERT_GT(grown, 1.0f);
    jar.add<ScalingEffect>();
    frames(1); // the second pulse starts from where the first one left the jar
    // The rest of the new pulse's first leg: 30 frames less the one just run, which seconds()
    // rounds to 29.
    seconds(0.5f - 1.0f / 60);
    EXPECT_NEAR(jar.localScale().x, grown + 0.1f, 0.02f);
    // Two tweens here would mean that both pulses were pulling at the same scale.
    EXPECT_EQ(scene().tweens().count(), 1u);
}

// Every tween-based effect leaves its looping tween behind when it is removed.
struct LeftBehind {
    const char* effect;
    TweenKind kind;
};
// Its name, in test names and failures (CTest names a case after it too).
void PrintTo(const LeftBehind& c, std::ostream* os) {
    *os << c.effect;
}

class TweenEffectRemoved : public EffectFixture,
                           public ::testing::WithParamInterface<LeftBehind> {};

TEST_P(TweenEffectRemoved, LeavesItsLoopingTweenRunning) {
    SceneObject& o = spriteAt("marker", {1, 2, 0});
    o.attach(ScriptRegistry::shared().find(GetParam().effect)->create());
    // The effect has to start before it is removed, or there would be no tween to leave behind.
    frames(1);
    Script& effect = *o.getByType(GetParam().effect);
    o.remove(effect);
    seconds(3); // far past any one leg
    EXPECT_EQ(o.getByType(GetParam().effect), nullptr);
    EXPECT_TRUE(scene().tweens().running(o, GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(Effects, TweenEffectRemoved,
                         ::testing::Values(LeftBehind{"ScalingEffect", TweenKind::Scale},
                                           LeftBehind{"DownIndEffect", TweenKind::Move},
                                           LeftBehind{"screwTightEffect", TweenKind::Rotate},
                                           LeftBehind{"flowerBailsWave", TweenKind::Rotate}));

TEST_F(TweenEffects, HintArrowBobsFromItsWorldPositionToPointTwoLowerAtDepthZero) {
    SceneObject& parent = spriteAt("pan", {1, 1, 0});
    SceneObject& arrow = spriteAt("waterJugInd", {0.5f, 0.5f, 3}, &parent);
    Utilities::Instance().addDownArrow("waterJugInd");
    seconds(0.5f);
    Vec3 low = arrow.worldPosition();
    // The pan at (1, 1) and the local (0.5, 0.5) put the arrow at (1.5, 1.5) in the world, so 0.2
    // lower is 1.3. Depth runs from 3 to 0 on the way down and back to 3 on the way up.
    EXPECT_NEAR(low.x, 1.5f, kEps);
    EXPECT_NEAR(low.y, 1.3f, kEps);
    EXPECT_NEAR(low.z, 0.0f, kEps);
    seconds(0.5f);
    Vec3 high = arrow.worldPosition();
    EXPECT_NEAR(high.y, 1.5f, kEps);
    EXPECT_NEAR(high.z, 3.0f, kEps);
}

TEST_F(TweenEffects, TwistTurnsTheWorldAngleTwentyFiveDegreesFurtherAndBack) {
    SceneObject& parent = spriteAt("jar", {0, 0, 0});
    parent.setLocalEuler({0, 0, 10});
    SceneObject& lid = spriteAt("lid", {0, 0, 0}, &parent);
    lid.setLocalEuler({0, 0, 30});
    lid.add<screwTightEffect>();
    seconds(0.5f);
    // The jar's 10 degrees and the lid's 30 make a world angle of 40, and 25 more make 65.
    EXPECT_NEAR(lid.worldRotation().toEuler().z, 65.0f, 0.1f);
    seconds(0.5f);
    EXPECT_NEAR(lid.worldRotation().toEuler().z, 40.0f, 0.1f);
}

TEST_F(TweenEffects, SwayOnTwoObjectsOfOneNameMovesOnlyTheOneTheLookupFinds) {
    SceneObject& a = spriteAt("flower", {-2, 0, 0});
    SceneObject& b = spriteAt("flower", {2, 0, 0});
    a.add<flowerBailsWave>();
    b.add<flowerBailsWave>();
    seconds(1); // one leg: local z to -1 degree
    auto tilt = [](const SceneObject& o) {
        float z = o.localEuler().z;
        // Angles are read back between 0 and 360, so a tilt of -1 arrives as 359 and is turned
        // into -1 again.
        return z > 180 ? z - 360 : z;
    };
    float ta = tilt(a), tb = tilt(b);
    // Taking the smaller and the larger tilt keeps the test independent of which flower the lookup
    // finds.
    EXPECT_NEAR(std::min(ta, tb), -1.0f, 0.05f);
    EXPECT_NEAR(std::max(ta, tb), 0.0f, 1e-4f);
    EXPECT_EQ(scene().tweens().count(), 1u); // the second, identical request was dropped
}

} // namespace
} // namespace pk
