// The toys won: their stored counts, read back whatever the file holds, and the
// shelf of the gift room that shows them, visit after visit.

#include "GiftFixture.h"

#include "gifts/ToyCounts.h"

#include <climits>
#include <cmath>

namespace pk::test {
namespace {

// Runs the gift room against a scripted store and checks that the stored counts and the shelf
// agree. A test writes counts or coins first, then calls visit to open the room, then buys from
// chests or presses toys, and reads back both the store and what the shelf shows. A win is written
// to the store at payment, while the shelf catches up only when the gift display closes, so the
// two are checked at separate moments. The badge and count-reading tests call the toys functions
// directly, without a visit.
class ToyShelfRoom : public GiftFixture {
protected:
    // Toys are numbered from 1 but the key array starts at 0, so toy 2 reads ToyCount[1].
    int stored(int toy) { return progress::get(engine.store(), progress::ToyCount[toy - 1]); }
    bool onShelf(int toy) { return shown(ToyShelf::toyName(toy)); }
    bool pressable(int toy) { return enabled(ToyShelf::toyName(toy)); }
    std::string badge(int toy) {
        // A hidden badge gives an empty string, so its stale text can't pass for a shown count.
        SceneObject* b = scene().findAll(ToyShelf::badgeName(toy)).front();
        return b->activeSelf() ? find(ToyShelf::countName(toy)).textMesh->text : "";
    }
};

// A value the file may hold after damage, an edit or a very long childhood.
TEST_F(ToyShelfRoom, AStoredCountIsReadSafelyAndOneMoreNeverWrapsRound) {
    struct Case {
        const char* what;
        bool set;
        int stored;
        int read;
        int afterAWin;
    };
    const Case cases[] = {
        {"never won", false, 0, 0, 1},
        {"damaged below zero", true, -5, 0, 1},
        {"the smallest number", true, INT_MIN, 0, 1},
        {"three won", true, 3, 3, 4},
        {"one below the most kept", true, progress::kMostCoins - 1, progress::kMostCoins - 1,
         progress::kMostCoins},
        {"the most kept", true, progress::kMostCoins, progress::kMostCoins, progress::kMostCoins},
        {"the largest number", true, INT_MAX, progress::kMostCoins, progress::kMostCoins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one store, so the unset row must come first; each later row overwrites
        // the win left by the row before. For -5, the read gives 0 and the win then stores 1, not
        // -4.
        if (c.set) engine.store().set("ToyCount2", c.stored);
        EXPECT_EQ(toys::won(engine.store(), 2), c.read);
        EXPECT_EQ(toys::addWon(engine.store(), 2), c.afterAWin);
        EXPECT_EQ(stored(2), c.afterAWin) << "written through at once";
    }
    EXPECT_THROW(toys::won(engine.store(), 0), std::out_of_range);
    EXPECT_THROW(toys::addWon(engine.store(), toys::kKinds + 1), std::out_of_range);
    // The refused calls above must not leave a new key behind.
    EXPECT_FALSE(engine.store().has("ToyCount5"));
}

TEST(ToyBadge, ShowsTheCountUpToTwoDigits) {
    struct Case {
        int count;
        const char* text;
    };
    // 99 is the last count shown exactly; 100 is the first to become "99+".
    for (Case c :
         {Case{1, "1"}, Case{9, "9"}, Case{99, "99"}, Case{100, "99+"}, Case{INT_MAX, "99+"}})
        EXPECT_EQ(toys::badgeText(c.count), c.text) << c.count;
}

TEST_F(ToyShelfRoom, ABoughtToyIsCountedWhenPaidForAndOnTheShelfWhenTheDisplayCloses) {
    withShelf = true;
    visit(60);
    for (int k = 1; k <= toys::kKinds; ++k) {
        EXPECT_FALSE(onShelf(k)) << k;
        EXPECT_TRUE(shown(ToyShelf::spotName(k))) << k;
        EXPECT_EQ(badge(k), "") << k;
    }
    press(1);
    // The kind is drawn at random, so the checks below follow whichever toy came out.
    const int k = gifts().randomGift;
    EXPECT_EQ(stored(k), 1) << "counted the moment the coins are paid";
    EXPECT_FALSE(onShelf(k)) << "still in the chest";
    // 1.5 s in all, letting the gift's opening play before the display is closed.
    run(0.5f + 0.4f + 0.25f + 0.3f + 0.05f);
    closeDisplay();
    EXPECT_TRUE(onShelf(k));
    EXPECT_FALSE(shown(ToyShelf::spotName(k)));
    EXPECT_TRUE(find(ToyShelf::toyName(k)).box2dHit->enabled);
    EXPECT_TRUE(pressable(k));
    EXPECT_EQ(badge(k), "1");
    run(0.5f);
    EXPECT_NEAR(find(ToyShelf::toyName(k)).localScale().x, 0.36f, 1e-3f) << "popped up to size";

    // The same kind again adds to its count; every kind keeps its own.
    int total = 1;
    // Chest 1 is used up, so this starts at 2. At 25 coins a gift, 60 coins leave 35 after the
    // first and 10 after the second, which ends the loop early.
    for (int i = 2; i <= 6 && progress::get(engine.store(), progress::TotalCoins) >= 25; ++i) {
        buy(i);
        closeDisplay();
        ++total;
    }
    int counted = 0;
    for (int kind = 1; kind <= toys::kKinds; ++kind) {
        counted += stored(kind);
        EXPECT_EQ(onShelf(kind), stored(kind) > 0) << kind;
        EXPECT_EQ(badge(kind), stored(kind) > 0 ? std::to_string(stored(kind)) : "") << kind;
    }
    // The sum holds whether the draws repeated a kind or not.
    EXPECT_EQ(counted, total);
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(ToyShelfRoom, ANewVisitShowsTheStoredCountsAndADamagedOneCountsAsNone) {
    withShelf = true;
    progress::set(engine.store(), progress::ToyCount[0], 4);
    progress::set(engine.store(), progress::ToyCount[2], -7);
    progress::set(engine.store(), progress::ToyCount[3], 250);
    visit(0);
    EXPECT_TRUE(onShelf(1));
    EXPECT_EQ(badge(1), "4");
    EXPECT_FALSE(onShelf(2));
    EXPECT_FALSE(onShelf(3));
    EXPECT_EQ(badge(3), "");
    EXPECT_TRUE(onShelf(4));
    EXPECT_EQ(badge(4), "99+");
    EXPECT_TRUE(pressable(1));
    EXPECT_FALSE(pressable(2));
    EXPECT_EQ(logs.errors, 0);
}

// The shelf is part of the room: while a gift, the too-few-coins prompt or the
// way out has the child, the shelf cannot be pressed (it lies under the overlay).
TEST_F(ToyShelfRoom, TheShelfRestsWhileAGiftOrThePromptIsShownAndWhenLeaving) {
    withShelf = true;
    progress::set(engine.store(), progress::ToyCount[0], 1);
    // Exactly one gift's price, so the later press on chest 4 brings up the prompt.
    visit(25);
    ASSERT_TRUE(pressable(1));
    press(3);
    EXPECT_FALSE(pressable(1));
    run(0.5f + 0.4f + 0.25f + 0.3f + 0.05f);
    EXPECT_FALSE(pressable(1));
    closeDisplay();
    EXPECT_TRUE(pressable(1));
    press(4); // no coins left
    EXPECT_FALSE(pressable(1));
    gifts().ClosePrompt();
    EXPECT_TRUE(pressable(1));
    gifts().MenuFunction();
    EXPECT_FALSE(pressable(1));
}

TEST_F(ToyShelfRoom, APressedShelfToySoundsAndWigglesItsWholeSwingThenStandsStraight) {
    withShelf = true;
    progress::set(engine.store(), progress::ToyCount[1], 2);
    visit(0);
    SceneObject& toy = find(ToyShelf::toyName(2));
    shelf().PressToy(&toy);
    EXPECT_TRUE(toy.sound->playing);
    EXPECT_TRUE(shelf().wiggling(2));
    frames(4);
    // The remainder maps angles to -180..180, so a swing to 350 counts as -10 and either direction
    // passes.
    EXPECT_GT(std::abs(std::remainder(toy.localEuler().z, 360.f)), 1.f) << "it swings";
    run(wiggle::kSeconds);
    EXPECT_FALSE(shelf().wiggling(2));
    EXPECT_NEAR(std::remainder(toy.localEuler().z, 360.f), 0.f, 1e-3f);
    // The chest exists in the scene but is no shelf toy, so it is refused.
    EXPECT_THROW(shelf().PressToy(&find("chest1")), std::runtime_error);
}

// The count is kept by the room, shelf or not: a room without one loses no toy.
TEST_F(ToyShelfRoom, ARoomWithoutAShelfStillCountsEveryToy) {
    visit(50);
    buy(1);
    const int first = gifts().randomGift;
    closeDisplay();
    buy(2);
    const int second = gifts().randomGift;
    // When both draws give one kind, its count is already 2; adding it again would make 4.
    EXPECT_EQ(stored(first) + (first == second ? 0 : stored(second)), 2);
    EXPECT_EQ(logs.errors, 0);
}

} // namespace
} // namespace pk::test
