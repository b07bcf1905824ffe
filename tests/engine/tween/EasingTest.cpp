/*
 * Checks easing curves and loop types by number and by name, then samples the curves themselves.
 * The table of names is indexed by the enum's number, so its order ties together the three ways to
 * pick a curve: enum value, position and name. The curve tests call ease() at single points for
 * end values and shape, and over a grid of 1001 points for overshoot and decay. The tests call
 * free functions and share nothing but the constant table.
 */
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace pk {
namespace {

// The order scene scripts rely on when they give a curve by number.
constexpr std::array<const char*, 33> kByPosition{
    "easeInQuad",      "easeOutQuad",      "easeInOutQuad", "easeInCubic",    "easeOutCubic",
    "easeInOutCubic",  "easeInQuart",      "easeOutQuart",  "easeInOutQuart", "easeInQuint",
    "easeOutQuint",    "easeInOutQuint",   "easeInSine",    "easeOutSine",    "easeInOutSine",
    "easeInExpo",      "easeOutExpo",      "easeInOutExpo", "easeInCirc",     "easeOutCirc",
    "easeInOutCirc",   "linear",           "spring",        "easeInBounce",   "easeOutBounce",
    "easeInOutBounce", "easeInBack",       "easeOutBack",   "easeInOutBack",  "easeInElastic",
    "easeOutElastic",  "easeInOutElastic", "punch"};

std::string upper(std::string s) {
    // The detour through unsigned char is needed because toupper is undefined for negative values
    // other than EOF, and char may be signed.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Enum value, position and name must agree for each entry. Inserting or reordering a curve in the
// enum shifts the numbers, and a scene that gives a curve by number would then play another one
// without any error.
TEST(Easing, PositionsAndNamesPickTheSameCurve) {
    for (int i = 0; i < 33; ++i) {
        SCOPED_TRACE(kByPosition[i]);
        Ease e = easeByPosition(static_cast<float>(i));
        EXPECT_EQ(static_cast<int>(e), i);
        EXPECT_EQ(easeName(e), kByPosition[i]);
        EXPECT_EQ(easeByName(kByPosition[i]), e);
        EXPECT_EQ(easeByName(upper(kByPosition[i])), e); // case ignored
    }
}

TEST(Easing, UnknownNamesAreNoCurveAndUnknownPositionsFallBackToEaseOutExpo) {
    // These are mostly near misses: a trailing space, a family name without its curve, an extra
    // digit. The lookup must match the whole name, neither trimming it nor accepting a prefix.
    for (const char* name : {"", "easeOutQuad ", "bouncy", "easeOut", "linear2"})
        EXPECT_EQ(easeByName(name), std::nullopt) << '"' << name << '"';
    // 2.5 lies inside the range but is refused, not rounded. NAN compares false with every number,
    // so a test like pos < 0 || pos > 32 would let it through.
    for (float pos : {-1.0f, 33.0f, 2.5f, 1e9f, NAN})
        EXPECT_EQ(easeByPosition(pos), Ease::EaseOutExpo) << pos;
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneButPunchReturns) {
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(kByPosition[i]);
        Ease e = static_cast<Ease>(i);
        // The ends are compared exactly, since a tween that finishes must land on its target
        // without a rounding error.
        EXPECT_EQ(ease(e, 0), 0);
        EXPECT_EQ(ease(e, 1), e == Ease::Punch ? 0 : 1);
        // Outside 0..1 the fraction is held at the ends.
        EXPECT_EQ(ease(e, -0.5f), ease(e, 0));
        EXPECT_EQ(ease(e, 7), ease(e, 1));
        // A point away from the ends catches a NaN or infinity that a root or power inside a
        // formula could give.
        EXPECT_TRUE(std::isfinite(ease(e, 0.37f)));
    }
}

TEST(Easing, CurvesHaveTheirKnownShape) {
    // The values can be worked out by hand. EaseInOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
    // EaseInExpo at 0.5 is 2 to the power -5 = 0.03125, and EaseOutCirc at 0.4 is the root of 1 -
    // 0.36 = 0.8.
    struct Case {
        Ease e;
        float t, value;
    };
    // Values of the standard curves at sample points.
    for (Case c : {Case{Ease::Linear, 0.3f, 0.3f},
                   Case{Ease::EaseInQuad, 0.5f, 0.25f},
                   Case{Ease::EaseOutQuad, 0.5f, 0.75f},
                   Case{Ease::EaseInOutQuad, 0.25f, 0.125f},
                   Case{Ease::EaseInCubic, 0.5f, 0.125f},
                   Case{Ease::EaseOutCubic, 0.5f, 0.875f},
                   Case{Ease::EaseInOutCubic, 0.75f, 0.9375f},
                   Case{Ease::EaseInQuart, 0.5f, 0.0625f},
                   Case{Ease::EaseInOutQuart, 0.25f, 0.03125f},
                   Case{Ease::EaseOutQuint, 0.5f, 0.96875f},
                   Case{Ease::EaseInSine, 0.5f, 0.29289f},
                   Case{Ease::EaseOutSine, 0.5f, 0.70711f},
                   Case{Ease::EaseInOutSine, 0.25f, 0.14645f},
                   Case{Ease::EaseInExpo, 0.5f, 0.03125f},
                   Case{Ease::EaseOutExpo, 0.5f, 0.96875f},
                   Case{Ease::EaseInOutExpo, 0.25f, 0.015625f},
                   Case{Ease::EaseInCirc, 0.6f, 0.2f},
                   Case{Ease::EaseOutCirc, 0.4f, 0.8f},
                   Case{Ease::EaseOutBounce, 0.5f, 0.765625f},
                   Case{Ease::EaseInBounce, 0.5f, 0.234375f},
                   Case{Ease::EaseInBack, 0.5f, -0.08770f},
                   Case{Ease::EaseOutBack, 0.5f, 1.08770f},
                   Case{Ease::EaseInOutBack, 0.5f, 0.5f},
                   Case{Ease::EaseOutElastic, 0.5f, 1.01563f},
                   Case{Ease::EaseInOutElastic, 0.5f, 0.5f}}) {
        SCOPED_TRACE(std::string(easeName(c.e)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(ease(c.e, c.t), c.value, 1e-4f);
    }
}

TEST(Easing, SpringBackAndElasticOvershootOthersStayInside) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        if (e == Ease::Punch) continue;
        // Starting from the normal range means that lo and hi change only when a sample leaves
        // 0..1.
        float lo = 0, hi = 1;
        for (int k = 0; k <= 1000; ++k) {
            float v = ease(e, k / 1000.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        std::string name(easeName(e));
        bool overshoots = name == "spring" || name.find("Back") != std::string::npos ||
                          name.find("Elastic") != std::string::npos;
        // Two booleans are compared, so the test fails both when a plain curve leaves the range
        // and when a spring, back or elastic curve does not. The margin of 1e-3 absorbs rounding.
        EXPECT_EQ(lo < -1e-3f || hi > 1 + 1e-3f, overshoots) << name;
    }
}

TEST(Easing, PunchSwingsBothWaysAndDiesOut) {
    float hi = 0, lo = 0, late = 0;
    for (int k = 0; k <= 1000; ++k) {
        float t = k / 1000.0f, v = ease(Ease::Punch, t);
        hi = std::max(hi, v);
        lo = std::min(lo, v);
        // The absolute value counts swings to either side in the last fifth of the curve.
        if (t > 0.8f) late = std::max(late, std::fabs(v));
    }
    EXPECT_NEAR(hi, 1, 1e-3f); // the first swing reaches the full amplitude
    EXPECT_LT(lo, -0.2f);
    EXPECT_LT(late, 0.1f);
}

TEST(LoopType, NamesAndPositions) {
    EXPECT_EQ(loopByName("none"), LoopType::None);
    EXPECT_EQ(loopByName("Loop"), LoopType::Loop);
    EXPECT_EQ(loopByName("pingpong"), LoopType::PingPong);
    EXPECT_EQ(loopByName("pingPong"), LoopType::PingPong);
    EXPECT_EQ(loopByName("ping-pong"), std::nullopt);
    EXPECT_EQ(loopByName(""), std::nullopt);
    EXPECT_EQ(loopByPosition(0), LoopType::None);
    EXPECT_EQ(loopByPosition(1), LoopType::Loop);
    EXPECT_EQ(loopByPosition(2), LoopType::PingPong);
    // A position that names no loop type means no looping; as with the curves, a fraction such as
    // 1.5 is not rounded.
    for (float pos : {-1.0f, 3.0f, 1.5f, NAN})
        EXPECT_EQ(loopByPosition(pos), LoopType::None) << pos;
}

} // namespace
} // namespace pk
