/*
 * Checks how a level number is turned into a customer and coin target, for moving on and for
 * replaying, and how applyLevel writes the result into the game state. A number past the table
 * still yields a level, but without targets.
 */
#include "rules/Levels.h"
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace pk {
namespace {

struct Row {
    int input;
    int levelNo;
    // Customers, then coins; nullopt means the table has no row for this level.
    std::optional<LevelTargets> targets;
};

// Every row edge of both rules, and the level past the table.
TEST(Levels, NextLevelPicksTheRowByTheStoredLevel) {
    const std::vector<Row> rows{
        {0, 1, LevelTargets{1, 10}},    {2, 3, LevelTargets{1, 30}},
        {3, 4, LevelTargets{2, 40}},    {5, 6, LevelTargets{2, 60}},
        {6, 7, LevelTargets{3, 70}},    {8, 9, LevelTargets{3, 90}},
        {9, 10, LevelTargets{4, 100}},  {11, 12, LevelTargets{4, 120}},
        {12, 13, LevelTargets{5, 130}}, {13, 14, std::nullopt},
    };
    for (const Row& r : rows) {
        LevelChoice c = nextLevel(r.input);
        EXPECT_EQ(c.levelNo, r.levelNo) << "stored " << r.input;
        EXPECT_EQ(c.targets, r.targets) << "stored " << r.input;
    }
}

// The number comes back unchanged: 3 gives level 3 with 1 customer and 30 coins, the row nextLevel
// reaches from 2.
TEST(Levels, ReplayPicksTheRowByTheLevelBeingPlayed) {
    const std::vector<Row> rows{
        {1, 1, LevelTargets{1, 10}},    {3, 3, LevelTargets{1, 30}},
        {4, 4, LevelTargets{2, 40}},    {6, 6, LevelTargets{2, 60}},
        {7, 7, LevelTargets{3, 70}},    {9, 9, LevelTargets{3, 90}},
        {10, 10, LevelTargets{4, 100}}, {12, 12, LevelTargets{4, 120}},
        {13, 13, LevelTargets{5, 130}}, {14, 14, std::nullopt},
    };
    for (const Row& r : rows) {
        LevelChoice c = replayLevel(r.input);
        EXPECT_EQ(c.levelNo, r.levelNo) << "level " << r.input;
        EXPECT_EQ(c.targets, r.targets) << "level " << r.input;
    }
}

TEST(Levels, ALevelPastTheTableKeepsThePreviousTargets) {
    GameManager gm;
    applyLevel(gm, nextLevel(12));
    EXPECT_EQ(gm.levelNo, 13);
    EXPECT_EQ(gm.customerNo, 5);
    EXPECT_EQ(gm.coinNo, 130);
    // The same gm is used on purpose: levelNo moves to 14 while 5 and 130 remain from level 13.
    applyLevel(gm, nextLevel(13));
    EXPECT_EQ(gm.levelNo, 14);
    EXPECT_EQ(gm.customerNo, 5);
    EXPECT_EQ(gm.coinNo, 130);
}

} // namespace
} // namespace pk
