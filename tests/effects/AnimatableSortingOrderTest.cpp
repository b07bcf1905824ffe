/*
 * Checks that the component turns its float layer into the sprite's integer order when a frame
 * runs. Each test reuses one driver for its cases, so the order left by the case before shows
 * whether a new value was applied or ignored.
 */
#include "EffectFixture.h"

#include "effects/AnimatableSortingOrder.h"

#include <cmath>
#include <limits>

namespace pk {
namespace {

using test::EffectFixture;

class AnimatableSortingOrderTest : public EffectFixture {};

TEST_F(AnimatableSortingOrderTest, OrderFollowsTheLayerTruncatedTowardZero) {
    struct Case {
        float layer;
        int order;
    };
    // Rounding down would give -1 for -0.5, and rounding to nearest would give 3 for 2.9.
    const Case cases[] = {{2.9f, 2}, {-0.5f, 0}, {-2.7f, -2}, {12, 12}, {0.99f, 0}};
    SceneObject& cat = spriteAt("cat", {0, 0, 0});
    auto& driver = cat.add<AnimatableSortingOrder>();
    for (const Case& c : cases) {
        driver.sortingLayer = c.layer;
        frames(1);
        EXPECT_EQ(cat.sprite->order, c.order) << "layer " << c.layer;
    }
}

TEST_F(AnimatableSortingOrderTest, LayerThatIsNoNumberOrFarOutOfRangeKeepsTheLastOrder) {
    SceneObject& cat = spriteAt("cat", {0, 0, 0});
    auto& driver = cat.add<AnimatableSortingOrder>();
    // Puts 4 into the order, the value that each unusable layer below must leave in place.
    driver.sortingLayer = 4.2f;
    frames(1);
    for (float broken : {std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), 1e20f, -1e20f}) {
        driver.sortingLayer = broken;
        frames(1);
        EXPECT_EQ(cat.sprite->order, 4) << "layer " << broken;
    }
}

} // namespace
} // namespace pk
