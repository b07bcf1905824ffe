/*
 * Pins down the random generator: equal seeds give equal sequences, fixed seeds give fixed
 * numbers, and ranges keep their bounds even at the limits of int and float. Integer ranges leave
 * out the maximum, while float ranges accept either order of bounds. The seeds are constants, so a
 * statistical check such as "every value turns up" gives the same result on each run.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace pk {
namespace {

// Mixes the three kinds of draw, 150 values in all, so a difference in any of them shows up.
// Integers up to 1000 convert to float exactly, which makes comparing with == sound.
std::vector<float> draws(Random& r) {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(r.range(-1000, 1000)));
        out.push_back(r.range(-2.5f, 7.0f));
        out.push_back(r.value());
    }
    return out;
}

TEST(RandomDraws, SameSeedGivesTheSameDrawsAndReseedingRestarts) {
    Random a(42), b(42), c(43);
    const auto first = draws(a);
    EXPECT_EQ(first, draws(b));
    EXPECT_NE(first, draws(c));
    a.seed(42);
    EXPECT_EQ(draws(a), first);
}

// Seeded runs (--seed) replay QA scripts; these numbers must not change between builds,
// standard libraries or platforms.
TEST(RandomDraws, SeededDrawsAreTheSameOnEveryPlatform) {
    Random r(12345);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i)
        ints.push_back(r.range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{46, 21, 85, 54, 96, 45, 8, 36}));
    // Reseeding makes this the first draw again, independent of the eight integers above.
    r.seed(12345);
    EXPECT_FLOAT_EQ(r.value(), 0.357629746f);
}

TEST(RandomDraws, IntegerRangeExcludesMaxAndCoversEveryValue) {
    Random r(7);
    struct Case {
        int min, max;
    };
    // The last case ends at INT_MAX, where computing max + 1 would overflow. With at most four
    // values in a range, 2000 draws leave practically no chance of missing one.
    for (const Case c :
         {Case{0, 3}, Case{-3, -1}, Case{-2, 2}, Case{5, 6}, Case{INT_MAX - 2, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<long long>(seen.size()),
                  static_cast<long long>(c.max) - c.min); // every value turns up
    }
}

TEST(RandomDraws, EmptyOrReversedIntegerRangeGivesMin) {
    Random r(7);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 3), 5);
    EXPECT_EQ(r.range(-1, -4), -1);
    // The bounds must be compared before they are subtracted, since INT_MIN - INT_MAX does not fit
    // in an int.
    EXPECT_EQ(r.range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomDraws, WidestIntegerRangeDoesNotOverflow) {
    Random r(9);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width is 4294967295, too large for int. Seeing both signs shows that the draws were
        // not squeezed into one half.
        const int v = r.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomDraws, FloatRangeIncludesBothEndsInEitherOrder) {
    Random r(11);
    struct Case {
        float min, max, lo, hi;
    };
    // The last one's width overflows a float.
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 1.0f}, {-3.0f, -1.0f, -3.0f, -1.0f},   {3.0f, 1.0f, 1.0f, 3.0f},
        {2.0f, 2.0f, 2.0f, 2.0f}, {-1e38f, 3e38f, -1e38f, 3e38f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        // Each starts at the opposite end, so the first draw replaces both.
        float least = c.hi, most = c.lo;
        for (int i = 0; i < 2000; ++i) {
            const float v = r.range(c.min, c.max);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            least = std::min(least, v);
            most = std::max(most, v);
        }
        // Spread over the range, not stuck at one end (in double: the width overflows floats).
        const double tenth = (static_cast<double>(c.hi) - c.lo) / 10;
        // For 0 to 1 this asks for a draw of at most 0.1 and one of at least 0.9. For 2 to 2 the
        // tenth is 0 and each draw must be exactly 2.
        EXPECT_LE(least, c.lo + tenth);
        EXPECT_GE(most, c.hi - tenth);
    }
}

TEST(RandomDraws, ValueStaysWithinZeroAndOne) {
    Random r(13);
    for (int i = 0; i < 5000; ++i) {
        const float v = r.value();
        ASSERT_GE(v, 0.0f);
        // The upper end is allowed, so callers that scale a value into an index must handle
        // exactly 1.
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomDraws, SharedIsOneGeneratorForTheRun) {
    Random& shared = Random::shared();
    EXPECT_EQ(&shared, &Random::shared());
    // This changes the state for later users in the same run, so tests that need fixed draws seed
    // it themselves.
    shared.seed(5);
    Random same(5);
    EXPECT_EQ(draws(shared), draws(same));
}

} // namespace
} // namespace pk
