#include "EffectFixture.h"

#include "effects/jellyEffect.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenRunner.h"

namespace pk {
namespace {

using test::EffectFixture;

class JellyEffect : public EffectFixture {};

// With linear easing the blob moves straight at its target, so the way it has
// come since a moment is parallel to the way still left to the target.
float slope(Vec3 from, Vec3 to) {
    return (to.x - from.x) / (to.y - from.y);
}

TEST_F(JellyEffect, WobblesTowardANewRandomShapeEverySecondDrawingYFirst) {
    Random::looks().seed(42);
    Random expected(42);
    float y1 = expected.range(0.4f, 0.48f), x1 = expected.range(0.4f, 0.48f);
    float y2 = expected.range(0.4f, 0.48f), x2 = expected.range(0.4f, 0.48f);
    ASSERT_GT(std::abs(x1 - y1), 0.005f) << "pick a seed whose draws differ";

    SceneObject& blob = spriteAt("dough", {0, 0, 0});
    blob.add<jellyEffect>();
    seconds(0.5f);
    Vec3 first = blob.localScale();
    EXPECT_NEAR(slope({1, 1, 1}, first), slope({1, 1, 1}, {x1, y1, 1}), 0.02f);
    // Speed 0.1 scale units a second: half a second covers 0.05 of the way.
    EXPECT_NEAR(distance({1, 1, 1}, first), 0.05f, 0.005f);

    seconds(0.75f); // the second draw has replaced the first
    Vec3 a = blob.localScale();
    seconds(0.15f);
    Vec3 b = blob.localScale();
    EXPECT_NEAR(slope(a, b), slope(b, {x2, y2, 1}), 0.05f);
    EXPECT_EQ(scene().tweens().count(), 1u);
}

} // namespace
} // namespace pk
