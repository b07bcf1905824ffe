/*
 * Checks the argument list that carries tween settings by name: keys are stored in lower case and
 * sorted, which makes lookup ignore case and equality ignore order, and typed reads give a
 * fallback on a bad or missing value.
 */
#include "engine/tween/TweenArgs.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(TweenArgs, NamesIgnoreCaseAndALaterValueReplaces) {
    TweenArgs args{{"EaseType", "linear"}, {"time", 2.0f}};
    args.set("TIME", 3.0f).set("isLocal", true);
    // "TIME" replaced "time" instead of adding a fourth entry.
    EXPECT_EQ(args.items().size(), 3u);
    EXPECT_EQ(args.number("Time", 1), 3);
    EXPECT_TRUE(args.flag("islocal", false));
    ASSERT_TRUE(args.has("easetype"));
    EXPECT_EQ(std::get<std::string>(*args.get("EASETYPE")), "linear");
    EXPECT_EQ(args.items().front().first, "easetype"); // kept lower-case and sorted
}

TEST(TweenArgs, OrderOfGivingDoesNotMatterForEquality) {
    TweenArgs one{{"x", 1.0f}, {"time", 2.0f}, {"looptype", "loop"}};
    TweenArgs two{{"LoopType", "loop"}, {"X", 1.0f}, {"Time", 2.0f}};
    EXPECT_EQ(one, two);
    two.set("time", 2.5f);
    EXPECT_NE(one, two);
    EXPECT_NE(one, (TweenArgs{{"x", 1.0f}, {"time", 2.0f}})); // one argument fewer
}

TEST(TweenArgs, WrongTypesAndMissingNamesGiveTheFallback) {
    TweenArgs args{{"time", "soon"}, {"islocal", 1.0f}, {"x", true}};
    EXPECT_EQ(args.number("time", 1), 1);
    // A flag is not read as the number 1, although the number 1 below is read as a flag.
    EXPECT_EQ(args.number("x", 7), 7);
    EXPECT_EQ(args.number("delay", 0.5f), 0.5f);
    EXPECT_TRUE(args.flag("islocal", false)); // 1 counts as true
    EXPECT_FALSE(args.flag("missing", false));
    EXPECT_EQ(args.get("missing"), nullptr);
}

} // namespace
} // namespace pk
