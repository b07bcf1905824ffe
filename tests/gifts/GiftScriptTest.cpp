/*
 * Plays through the gift room as a child would: enter with a given coin total, open a chest, see
 * the toy, close the display or leave. Most tests go through the fixture's helpers for entering,
 * pressing, buying and letting time pass, then compare the stored total, the coin text and the
 * state of the scene's objects. Time matters throughout, because buttons come on, scenes load and
 * toys appear only after delays, so several checks sit just before and just after such a moment.
 * The last two tests call the big chest's and the toy's own scripts directly.
 */
#include "GiftFixture.h"

#include "engine/input/PointerEvent.h"

#include <climits>
#include <set>

namespace pk::test {
namespace {

class GiftRoom : public GiftFixture {};

TEST(GiftCoinText, TotalsBelowTenGetALeadingZero) {
    struct Case {
        int total;
        const char* text;
    };
    for (Case c : {Case{0, "00"}, Case{7, "07"}, Case{9, "09"}, Case{10, "10"}, Case{125, "125"},
                   Case{progress::kMostCoins, "999999"}})
        EXPECT_EQ(GiftScript::coinText(c.total), c.text) << c.total;
}

// The total is readable from the first frame, while the buttons stay off until the second has
// passed, so an early tap can neither buy nor leave.
TEST_F(GiftRoom, ChestsAndWayOutWaitASecondThenOpenWithTheStoredTotalShown) {
    progress::set(engine.store(), progress::TotalCoins, 7);
    frames(1);
    EXPECT_EQ(coinText(), "07");
    EXPECT_FALSE(enabled("chest1"));
    EXPECT_FALSE(enabled("menuBtn"));
    run(1);
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(enabled(chest(i))) << i;
    EXPECT_TRUE(enabled("menuBtn"));
    EXPECT_TRUE(enabled("levelBtn"));
    EXPECT_TRUE(playing("celebration_s"));
}

// The INT_MAX row shows that the total is capped before the price comes off: 999999 - 25 = 999974.
// Paying first and capping afterwards would leave 999999.
TEST_F(GiftRoom, AChestCostsTwentyFiveAndIsRefusedWithFewerCoins) {
    struct Case {
        int coins;
        bool opens;
        int left;
        const char* text;
    };
    for (Case c : {Case{25, true, 0, "00"}, Case{30, true, 5, "05"}, Case{100, true, 75, "75"},
                   Case{24, false, 24, "24"}, Case{0, false, 0, "00"},
                   Case{INT_MAX, true, progress::kMostCoins - 25, "999974"}}) {
        SCOPED_TRACE(c.coins);
        visit(c.coins);
        press(4);
        EXPECT_EQ(progress::get(engine.store(), progress::TotalCoins), c.left);
        EXPECT_EQ(coinText(), c.text);
        EXPECT_EQ(playing("tada"), c.opens);
        EXPECT_EQ(playing("wrong_s"), !c.opens);
        // At x 0 the big chest is in view and at x 8 it is back in its parked place. The prompt is
        // hidden by a scale of 0 rather than by being switched off.
        EXPECT_EQ(find("treasureChest").localPosition().x, c.opens ? 0.f : 8.f);
        EXPECT_EQ(find("CoinsPrompt").localScale().x, c.opens ? 0.f : 1.f);
        EXPECT_EQ(enabled("okBtn"), !c.opens);
        EXPECT_EQ(find("blackOverlay").activeSelf(), c.opens);
        // Both outcomes disable the chest buttons, but only a refusal also turns their colliders
        // off, while the prompt is up.
        for (int i = 1; i <= 6; ++i) {
            EXPECT_FALSE(enabled(chest(i)));
            EXPECT_EQ(find(chest(i)).boxHit->enabled, c.opens) << "collider of chest " << i;
        }
        EXPECT_FALSE(enabled("menuBtn"));
        // Two more seconds let the rest of the opening play out, so a second charge later in the
        // sequence would show up here.
        run(2);
        EXPECT_EQ(progress::get(engine.store(), progress::TotalCoins), c.left) << "paid once";
    }
}

TEST_F(GiftRoom, TheTooFewCoinsPromptClosesBackToTheChests) {
    visit(10);
    press(2);
    gifts().ClosePrompt();
    EXPECT_EQ(find("CoinsPrompt").localScale().x, 0.f);
    EXPECT_FALSE(enabled("okBtn"));
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(enabled(chest(i)));
        EXPECT_TRUE(find(chest(i)).boxHit->enabled);
    }
    EXPECT_TRUE(enabled("menuBtn"));
}

TEST_F(GiftRoom, ABoughtChestGivesARandomToyAndShowsItInTheRow) {
    std::set<int> drawn;
    // Each round adds at most one number to the set, so the last check needs at least as many
    // rounds as there are toys.
    for (int round = 0; round < 12; ++round) {
        visit(25);
        buy(5);
        int k = gifts().randomGift;
        ASSERT_GE(k, 1);
        ASSERT_LE(k, kToys);
        drawn.insert(k);
        const std::string toy = "toy" + std::to_string(k);
        EXPECT_EQ(gifts().selectedToy, &find(toy));
        EXPECT_TRUE(shown(toy));
        EXPECT_TRUE(find(toy).box2dHit->enabled);
        EXPECT_TRUE(find(toy).get<ToysBehaviour>()->enabled);
        EXPECT_NEAR(find(toy).localPosition().y, 0.75f, 1e-3f);
        EXPECT_NEAR(find(toy).localScale().x, 0.6f, 1e-3f);
        // The row's pictures are named after chest and toy, so with chest 5 and toy k only
        // "5_toyk" may be showing.
        for (int other = 1; other <= kToys; ++other)
            EXPECT_EQ(shown("5_toy" + std::to_string(other)), other == k);
        EXPECT_TRUE(shown("openChest5"));
        EXPECT_TRUE(shown("openLid5"));
        EXPECT_FALSE(shown("chest5"));
        EXPECT_FALSE(find("treasureChest").animator->parameters.at("isClose"));
    }
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(kToys)) << "every toy can come out";
}

TEST_F(GiftRoom, AnOpenedChestStaysShutForTheVisitAndANewVisitClosesAll) {
    visit(200);
    buy(2);
    EXPECT_TRUE(enabled("closeBtn"));
    closeDisplay();
    EXPECT_TRUE(find("treasureChest").animator->parameters.at("isClose"));
    EXPECT_EQ(find("treasureChest").localPosition().x, 8.f);
    EXPECT_FALSE(find("blackOverlay").activeSelf());
    for (int k = 1; k <= kToys; ++k) {
        const std::string toy = "toy" + std::to_string(k);
        EXPECT_FALSE(shown(toy));
        EXPECT_FALSE(find(toy).box2dHit->enabled);
        EXPECT_NEAR(find(toy).localPosition().y, -0.73f, 1e-3f);
    }
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(enabled(chest(i)), i != 2) << i;

    // Chest 2 is already open, so these five bring the visit to six purchases.
    for (int i : {1, 3, 4, 5, 6}) {
        buy(i);
        closeDisplay();
    }
    // 50 coins are left, enough for two more chests, so a shortage cannot be what keeps them shut.
    EXPECT_EQ(progress::get(engine.store(), progress::TotalCoins), 200 - 6 * 25);
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(enabled(chest(i))) << i;
    EXPECT_TRUE(enabled("menuBtn"));

    visit(50);
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(enabled(chest(i))) << i;
}

TEST_F(GiftRoom, ClosingBeforeTheToyIsOutLeavesNoHiddenToyToPress) {
    visit(25);
    press(1);
    // 0.92 s in all: the two delays before the close button comes on, plus a small margin. The toy
    // has been drawn by now but has not yet come out.
    run(0.5f + 0.4f + 0.02f); // the close button has just come on
    ASSERT_TRUE(enabled("closeBtn"));
    gifts().CloseGiftPrompt();
    // Gives any step of the interrupted opening time to run, since a late one could still bring
    // the toy out or make it pressable.
    run(2);
    const std::string toy = "toy" + std::to_string(gifts().randomGift);
    EXPECT_FALSE(shown(toy));
    EXPECT_FALSE(find(toy).box2dHit->enabled);
    EXPECT_FALSE(find(toy).get<ToysBehaviour>()->enabled);
    // The toy's hidden pose is y -0.73 at scale 0.3, against 0.75 and 0.6 when it is on show.
    EXPECT_NEAR(find(toy).localPosition().y, -0.73f, 1e-3f);
    EXPECT_NEAR(find(toy).localScale().x, 0.3f, 1e-3f);
    EXPECT_TRUE(shown("openChest1")) << "the paid chest still counts as opened";
    EXPECT_FALSE(enabled("chest1"));
    EXPECT_TRUE(enabled("chest2"));
}

TEST_F(GiftRoom, TheVoiceLineAfterAnOpeningContinuesTheSharedCount) {
    struct Case {
        int before;
        int after;
        const char* line; // nullptr: the silent turn
    };
    for (Case c : {Case{0, 1, "tts1"}, Case{6, 7, "tts7"}, Case{7, 0, nullptr}}) {
        SCOPED_TRACE(c.before);
        visit(25);
        // Stops whatever is already sounding, so a line found playing below was started by this
        // purchase.
        silenceAll();
        gm().soundCount = c.before;
        buy(3);
        EXPECT_EQ(gm().soundCount, c.after);
        for (int i = 1; i <= 7; ++i) {
            std::string line = "tts" + std::to_string(i);
            // The null check comes first because comparing a std::string with a null pointer is
            // undefined; on the silent turn all seven lines must be quiet.
            EXPECT_EQ(playing(line), c.line && line == c.line) << line;
        }
    }
}

TEST_F(GiftRoom, LeavingTakesTheChestsAwaySoNoCoinsArePaidForAGiftNeverShown) {
    using Leave = void (GiftScript::*)();
    struct Case {
        Leave leave;
        const char* scene;
    };
    for (Case c : {Case{&GiftScript::MenuFunction, "MainMenu"},
                   Case{&GiftScript::LevelFunction, "MapScene"}}) {
        SCOPED_TRACE(c.scene);
        visit(50);
        (gifts().*c.leave)();
        EXPECT_FALSE(enabled("menuBtn"));
        EXPECT_FALSE(enabled("levelBtn"));
        for (int i = 1; i <= 6; ++i)
            EXPECT_FALSE(enabled(chest(i))) << i;
        // 0.45 s and then 0.55 s bracket a half-second delay. The failed load's log message is the
        // sign that the scene was asked for, and each case looks for a different scene name.
        run(0.45f);
        EXPECT_FALSE(logs.has(std::string("cannot load scene '") + c.scene + "'"));
        run(0.1f);
        EXPECT_TRUE(logs.has(std::string("cannot load scene '") + c.scene + "'"));
        EXPECT_EQ(progress::get(engine.store(), progress::TotalCoins), 50);
    }
}

// The reward flag is used up when it is paid: 7 + 30 = 37, and thirty more frames add nothing.
TEST_F(GiftRoom, AWatchedVideoPaysThirtyOnce) {
    visit(7);
    gm().reward = true;
    frames(3);
    EXPECT_FALSE(gm().reward);
    EXPECT_EQ(progress::get(engine.store(), progress::TotalCoins), 37);
    EXPECT_EQ(coinText(), "37");
    frames(30);
    EXPECT_EQ(progress::get(engine.store(), progress::TotalCoins), 37);
}

TEST_F(GiftRoom, TheExtraCoinsButtonRestsSevenSecondsWhateverTheVideoDoes) {
    visit(0);
    gifts().AddThirtyCoins();
    EXPECT_FALSE(enabled("ExtraCoinsBtn"));
    EXPECT_FLOAT_EQ(find("ExtraCoinsBtn").sprite->color.a, 0.5f);
    // 6.9 s and then 7.1 s fall on either side of the seven-second rest.
    run(6.9f);
    EXPECT_FALSE(enabled("ExtraCoinsBtn"));
    run(0.2f);
    EXPECT_TRUE(enabled("ExtraCoinsBtn"));
    EXPECT_FLOAT_EQ(find("ExtraCoinsBtn").sprite->color.a, 1.f);
    EXPECT_EQ(progress::get(engine.store(), progress::TotalCoins), 0)
        << "nothing without a watched video";
}

TEST_F(GiftRoom, TheBigChestPlaysItsOwnClipsForOpeningAndClosing) {
    TreasureScript& t = *find("treasureChest").get<TreasureScript>();
    frames(1);
    t.PlayTreasureOpeningSound();
    EXPECT_EQ(find("treasureChest").sound->clip, "open_clip");
    EXPECT_TRUE(playing("treasureChest"));
    t.PlayTreasureClosingSound();
    EXPECT_EQ(find("treasureChest").sound->clip, "close_clip");
}

TEST_F(GiftRoom, APressedToyWigglesAndSoundsAndSnapsBackToItsFirstShownPose) {
    visit(25);
    buy(6);
    SceneObject& toy = *gifts().selectedToy;
    ToysBehaviour& b = *toy.get<ToysBehaviour>();
    frames(1);
    // Letting go restores the recorded pose, so it must exist before the press.
    ASSERT_TRUE(b.poseRecorded());
    Vec3 rest = toy.worldPosition();

    b.onPointerDown(PointerEvent{});
    EXPECT_TRUE(toy.sound->playing);
    EXPECT_TRUE(b.wiggling());
    frames(4);
    // The remainder folds the angle into -180 to 180, so a swing stored as 355 counts as -5 and a
    // rest just under 360 counts as almost 0.
    EXPECT_GT(std::abs(std::remainder(toy.localEuler().z, 360.f)), 1.f) << "it swings";
    // Moving the toy away makes the position checks prove that release puts it back, not merely
    // that it never moved.
    toy.setLocalPosition({2, 2, 0}); // anything that moved it meanwhile
    b.onPointerUp(PointerEvent{});
    EXPECT_FALSE(b.wiggling());
    EXPECT_NEAR(toy.worldPosition().x, rest.x, 1e-4f);
    EXPECT_NEAR(toy.worldPosition().y, rest.y, 1e-4f);
    EXPECT_NEAR(toy.localScale().x, 0.6f, 1e-4f);
    EXPECT_NEAR(std::remainder(toy.localEuler().z, 360.f), 0.f, 1e-3f);
    frames(5);
    EXPECT_NEAR(std::remainder(toy.localEuler().z, 360.f), 0.f, 1e-3f) << "the swing is over";
}

} // namespace
} // namespace pk::test
