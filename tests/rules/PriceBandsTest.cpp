#include "rules/PriceBands.h"

#include <gtest/gtest.h>

#include <vector>

namespace pk {
namespace {

struct Case {
    float servedTime;
    int coins;
};

// The bands with their borders (a border pays the higher band) and the ends.
TEST(PriceBands, EveryShareOfPatiencePaysOneBandAndABorderPaysTheHigherOne) {
    const std::vector<Case> cases{
        {1.0f, 30},   {0.99f, 30},  {0.5f, 30},   {0.401f, 30},  {0.4f, 30},
        {0.399f, 20}, {0.3f, 20},   {0.201f, 20}, {0.2f, 20},    {0.199f, 10},
        {0.1f, 10},   {0.001f, 10}, {0.0f, 10},   {-0.004f, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coinsFor(c.servedTime), c.coins) << "servedTime " << c.servedTime;
}

// What the child sees: seconds left of the 120 s patience at the hand-over.
TEST(PriceBands, SecondsLeftOfTwoMinutesPayThirtyTwentyOrTen) {
    const std::vector<Case> cases{
        {120, 30}, {60, 30}, {48, 30}, {47.9f, 20}, {30, 20}, {24, 20}, {23.9f, 10}, {10, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coinsFor(c.servedTime / 120), c.coins) << c.servedTime << " s left";
}

} // namespace
} // namespace pk
