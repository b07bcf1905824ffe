#include "KitchenFixture.h"

#include "engine/tween/TweenRunner.h"

#include <cmath>
#include <vector>

namespace pk {
namespace {

constexpr double kKitchenFrame = 2.0 / 60; // game time of one frame at the kitchen's scale 2
// Slack for rounding when frame times and zoom steps are added up.
constexpr double kTiny = 1e-4;

// Compares x and y only; a wrong depth goes unnoticed here and needs its own check.
bool near(Vec3 a, float x, float y) {
    return std::abs(a.x - x) < 1e-3f && std::abs(a.y - y) < 1e-3f;
}

class Kitchen : public test::KitchenFixture {};

TEST_F(Kitchen, OpensAtDoubleSpeedAndWakesTheDialogueButtonsOnceItHasLanded) {
    frames(1);
    EXPECT_FLOAT_EQ(engine.timeScale(), 2);
    const double opened = now();
    ASSERT_TRUE(framesUntil([&] { return enabled("yesBtn"); }));
    // The clock was read after the first frame, so up to one frame of the two seconds may already
    // have passed.
    EXPECT_GE(now() - opened, 2.0 - kKitchenFrame);
    EXPECT_TRUE(enabled("noBtn"));
    EXPECT_TRUE(near(at("PlayDialogue"), 0, 0));
    // Nothing in the kitchen can be dragged before the first task is offered.
    for (const KitchenArrival& a : kKitchenArrivals)
        EXPECT_EQ(find(std::string(a.object)).getByType("mopcDrag"), nullptr) << a.object;
}

TEST_F(Kitchen, YesSlidesTheObjectsInOneAfterAnotherWithTheTablesWaitsAndRestsThemInPlace) {
    frames(1);
    kitchen->PlayDialogueYesFunction();
    EXPECT_FALSE(enabled("yesBtn")); // one answer: a second tap would bring everything twice
    EXPECT_FALSE(enabled("noBtn"));
    EXPECT_TRUE(near(at("PlayDialogue"), -9.5f, 0));
    for (const char* part : {"PlayDialogue", "yesBtn", "noBtn"})
        EXPECT_FALSE(find(part).sprite->visible) << part; // a long phone sees that far out
    const double yes = now();

    std::vector<double> startedAt(kKitchenArrivals.size(), -1);
    auto allResting = [&] {
        bool resting = true;
        for (std::size_t i = 0; i < kKitchenArrivals.size(); ++i) {
            const KitchenArrival& a = kKitchenArrivals[i];
            const Vec3 p = at(std::string(a.object));
            if (startedAt[i] < 0 && !near(p, startOf(a).x, startOf(a).y)) startedAt[i] = now();
            resting = resting && near(p, a.x, a.y);
        }
        return resting;
    };
    ASSERT_TRUE(framesUntil(allResting));

    // The first waits a second; each later one waits its predecessor's pause
    // (give or take the frame in which that wait ran out).
    EXPECT_NEAR(startedAt[0] - yes, 1.0, kKitchenFrame + kTiny);
    for (std::size_t i = 1; i < startedAt.size(); ++i) {
        const double gap = startedAt[i] - startedAt[i - 1];
        EXPECT_GE(gap, kKitchenArrivals[i - 1].waitAfter - kTiny) << kKitchenArrivals[i].object;
        EXPECT_LE(gap, kKitchenArrivals[i - 1].waitAfter + kKitchenFrame + kTiny)
            << kKitchenArrivals[i].object;
    }
}

TEST_F(Kitchen, ArrivalRowsNameEachObjectOnceFromTheBoardToTheLastSpice) {
    EXPECT_EQ(kKitchenArrivals.front().object, "board");
    EXPECT_EQ(kKitchenArrivals.back().object, "spice3");
    // Starting j past i compares each pair once and never a row with itself.
    for (std::size_t i = 0; i < kKitchenArrivals.size(); ++i)
        for (std::size_t j = i + 1; j < kKitchenArrivals.size(); ++j)
            EXPECT_NE(kKitchenArrivals[i].object, kKitchenArrivals[j].object);
}

TEST_F(Kitchen, OnlyTheLastArrivalCheersAndASecondLaterTheCameraZoomsOntoTheDoughTable) {
    frames(1);
    kitchen->PlayDialogueYesFunction();
    GameManager& gm = GameManager::Instance();
    ASSERT_TRUE(framesUntil([&] { return gm.soundCount != 0; }));
    const double cheered = now();
    EXPECT_EQ(gm.soundCount, 1); // one cheer for the whole arrival
    // The cheer must not come before the last row's object is in place.
    EXPECT_TRUE(near(at("spice3"), 1.842f, 2.713f));
    EXPECT_TRUE(playing("tts1"));
    EXPECT_TRUE(playing("task_s"));
    EXPECT_TRUE(find("task_p").particles->playing);

    ASSERT_TRUE(framesUntil([&] { return logs.has("objectsArrived"); }));
    EXPECT_NEAR(now() - cheered, 1.0, kKitchenFrame + kTiny);
    EXPECT_EQ(gm.soundCount, 1);
    EXPECT_TRUE(playing("correct_s"));
    EXPECT_FLOAT_EQ(engine.timeScale(), 1); // the zoom runs at normal speed

    ASSERT_TRUE(framesUntil([&] { return engine.timeScale() == 2; }));
    EXPECT_NEAR(zoom(), 2, 0.01f + kTiny);
    // The camera's move has its own delay and duration, so its end is awaited apart from the
    // zoom's.
    ASSERT_TRUE(framesUntil([&] { return near(at("sceneCamera"), -2.4f, 1.6f); }));
    EXPECT_FLOAT_EQ(at("sceneCamera").z, -10); // the camera keeps its distance

    // The first task is offered: the flour pulses and can be dragged, nothing else.
    EXPECT_NE(find("flour").getByType("mopcDrag"), nullptr);
    EXPECT_NE(find("flour").getByType("ScalingEffect"), nullptr);
    EXPECT_EQ(find("yeast").getByType("mopcDrag"), nullptr);
    EXPECT_FALSE(find("nextBtn").sprite->visible);
    EXPECT_EQ(logs.errors, 0);
}

struct ZoomCase {
    const char* what;
    float from, to;
    float lowest; ///< the zoom may end this far below the target
};

TEST_F(Kitchen, ZoomsStepByStepAndStopAtTheFirstValueNotBeyondTheTarget) {
    // In steps of 0.01, going from 1 to 1.505 reaches 1.51 and then steps back to 1.50; going from
    // 1.5 to 1.005 falls to 1.00 and stays there.
    const ZoomCase cases[] = {
        {"a zoom-in ends at the target or one step short", 1, 2, 0.01f},
        {"a zoom-in passing the target takes one step back", 1, 1.505f, 0.01f},
        {"a zoom-out stops at the first value not above the target", 2, 1, 0.01f},
        {"a zoom-out that falls below the target stays there", 1.5f, 1.005f, 0.01f},
    };
    frames(1);
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.what);
        find("sceneCamera").camera->zoom = c.from;
        // The camera is already at (0, 0), so only the zoom changes.
        kitchen->MoveZoomCamera(c.to, 0, 0);
        // The scale must drop within the call, or the wait below would end at once without a zoom.
        EXPECT_FLOAT_EQ(engine.timeScale(), 1);
        float highest = zoom(), lowest = zoom();
        ASSERT_TRUE(framesUntil([&] {
            // The extremes are tracked in each frame because a step past the target is taken back
            // and no longer shows at the end.
            highest = std::max(highest, zoom());
            lowest = std::min(lowest, zoom());
            return engine.timeScale() == 2;
        }));
        EXPECT_LE(zoom(), c.to);
        EXPECT_GE(zoom(), c.to - c.lowest - kTiny);
        if (c.to > c.from) {
            EXPECT_LE(highest, c.to + 0.01f + kTiny); // at most one step past
        } else {
            EXPECT_LE(highest, c.from + kTiny); // a zoom-out never turns into a zoom-in
            EXPECT_GE(lowest, c.to - 0.01f - kTiny);
        }
    }
}

TEST_F(Kitchen, AZoomAlreadyAtItsValueOnlyStartsTheCameraMoveAndGivesTheSpeedBack) {
    frames(1);
    kitchen->MoveZoomCamera(1, 0.5f, 0.5f);
    // With nothing to zoom, the scale is back at 2 before any frame has run.
    EXPECT_FLOAT_EQ(engine.timeScale(), 2);
    EXPECT_FLOAT_EQ(zoom(), 1);
    EXPECT_TRUE(scene().tweens().running(find("sceneCamera"), TweenKind::Move));
}

struct TravelCase {
    float from, to; ///< zoom factors
    double delay;   ///< game seconds before the camera moves
};

TEST_F(Kitchen, TheCameraTravelsForTheZoomsValueInSecondsAfterThatValueLessOneAndAHalf) {
    // The delay is the target zoom less 1.5, but not below zero: 2 gives 0.5 s, while 1.5 and 1
    // give no wait.
    const TravelCase cases[] = {{1, 2, 0.5}, {2, 1, 0}, {1, 1.5f, 0}};
    frames(1);
    for (const TravelCase& c : cases) {
        SCOPED_TRACE(c.to);
        SceneObject& camera = find("sceneCamera");
        camera.camera->zoom = c.from;
        // The case before left the camera at (1.5, 1), where it would count as arrived at once.
        camera.setLocalPosition({0, 0, -10});
        kitchen->MoveZoomCamera(c.to, 1.5f, 1);
        const double called = now();
        double moved = -1;
        ASSERT_TRUE(framesUntil([&] {
            // The start is noted before the arrival is tested, so it is set even if both fall in
            // the same frame.
            if (moved < 0 && !near(at("sceneCamera"), 0, 0)) moved = now();
            return near(at("sceneCamera"), 1.5f, 1);
        }));
        const double frame = 1.0 / 60; // the zoom runs at scale 1
        EXPECT_GE(moved - called, c.delay - kTiny);
        EXPECT_LE(moved - called, c.delay + frame + kTiny);
        // For a zoom to 2 the camera arrives no sooner than 0.5 + 2 = 2.5 s after the call, less
        // one frame.
        EXPECT_GE(now() - called, c.delay + c.to - frame - kTiny);
        // Lets the zoom finish, so that it cannot run on into the next case.
        ASSERT_TRUE(framesUntil([&] { return engine.timeScale() == 2; }));
    }
}

TEST_F(Kitchen, TheCrossLeavesForTheMapHalfASecondLaterWithEveryKitchenFlagCleared) {
    GameManager& gm = GameManager::Instance();
    // Everything gets a value other than its cleared one, so a field that is left alone shows up
    // below.
    gm.mixingDone = gm.tomatoCuttingDone = gm.onionCuttingDone = true;
    gm.capsicumCuttingDone = gm.doCutting = gm.LidDone = true;
    gm.doughType = "star";
    gm.pieceCount = 6;
    gm.soundCount = 5;
    frames(1);
    // The buttons must be awake first, or finding them disabled after the call would prove
    // nothing.
    ASSERT_TRUE(framesUntil([&] { return enabled("noBtn"); }));

    kitchen->PlayDialogueNoFunction();
    const double pressed = now();
    EXPECT_FALSE(enabled("yesBtn"));
    EXPECT_FALSE(enabled("noBtn"));
    // The braces copy the flags as they are after the call.
    for (bool flag : {gm.mixingDone, gm.tomatoCuttingDone, gm.onionCuttingDone,
                      gm.capsicumCuttingDone, gm.doCutting, gm.LidDone})
        EXPECT_FALSE(flag);
    EXPECT_EQ(gm.doughType, "");
    EXPECT_EQ(gm.pieceCount, 0);
    EXPECT_EQ(gm.soundCount, 5); // the voice lines carry on where they were

    // The fixture data has no map, so the request shows up as a failed load.
    ASSERT_TRUE(framesUntil([&] { return logs.has("'MapScene'"); }));
    EXPECT_NEAR(now() - pressed, 0.5, kKitchenFrame + kTiny);
}

} // namespace
} // namespace pk
