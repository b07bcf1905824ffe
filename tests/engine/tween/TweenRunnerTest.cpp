// Sections: Moves: axes, spaces, replacement; Rotation; Shakes; Timing: delay, speed, loops; Paths;
// Completion; Pause, resume, forget

#include "TweenFixture.h"

#include "engine/platform/Log.h"

#include <limits>
#include <string>
#include <vector>

namespace pk {
namespace {

using test::angleGap;
using test::CompletionProbe;
using test::expectNear;
using test::TweenFixture;

// Tests follow one pattern: request a tween, step a number of frames, then compare the object with
// a value worked out by hand. A request without a time or speed lasts one second, or 60 frames, so
// run(0.5f) stops half way. Runs meant to pass the end go a few frames over, because summed frame
// times need not hit the duration exactly. Loose comparisons are for values in mid-motion, while
// many end values are compared exactly, since a finished tween must land on its target.
class Tweens : public TweenFixture {};

// --- Moves: axes, spaces, replacement ---

TEST_F(Tweens, MoveLeavesAxesNotGivenWhereTheyAre) {
    a.setLocalPosition({12.3f, 2, 3});
    move(a, {{"x", 0.3f}, {"easetype", "linear"}});
    // Half of the way from 12.3 to 0.3 is 6, hence x = 6.3.
    run(0.5f);
    expectNear(a.localPosition(), {6.3f, 2, 3});
    run(0.6f);
    // Exactly on target, though 12.3 + (0.3 - 12.3) is not 0.3 in floats.
    EXPECT_EQ(a.localPosition(), (Vec3{0.3f, 2, 3}));
    EXPECT_FALSE(tweens.running(a, TweenKind::Move));
}

TEST_F(Tweens, LocalMoveIsRelativeToTheParentWorldMoveIsNot) {
    struct Case {
        bool local;
        Vec3 local_end, world_end;
    };
    // Parent at x = 10, scaled by 2: local x 5 is world x 20; world x 5 is local x -2.5.
    for (Case c : {Case{true, {5, 1, 0}, {20, 2, 0}}, Case{false, {-2.5f, 1, 0}, {5, 2, 0}}}) {
        SCOPED_TRACE(c.local ? "local" : "world");
        SceneObject& parent = scene.create("parent");
        parent.setLocalPosition({10, 0, 0});
        parent.setLocalScale({2, 2, 2});
        SceneObject& child = scene.create("child", &parent);
        // y is not part of the request, so it stays at local 1, which is world 2 under the
        // parent's scale, in both cases.
        child.setLocalPosition({1, 1, 0});
        move(child, {{"x", 5.0f}, {"islocal", c.local}, {"time", 0.5f}});
        run(0.6f);
        expectNear(child.localPosition(), c.local_end);
        expectNear(child.worldPosition(), c.world_end);
    }
}

TEST_F(Tweens, SecondMoveReplacesPingPongFromWhereItIs) {
    move(a, {{"x", 10.0f}, {"easetype", "linear"}, {"looptype", "pingPong"}});
    run(0.5f);
    ASSERT_NEAR(a.localPosition().x, 5, 1e-3f);
    // An object has one tween of a kind at a time, so this takes the place of the ping-pong and
    // reads its start value, 5, from the object.
    move(a, {{"x", 0.0f}, {"easetype", "linear"}});
    run(0.5f);
    EXPECT_NEAR(a.localPosition().x, 2.5f, 1e-3f); // half way from 5, not from 0 or 10
    run(0.6f);
    EXPECT_EQ(a.localPosition().x, 0);
    run(1);
    EXPECT_EQ(a.localPosition().x, 0); // the ping-pong is gone for good
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, IdenticalRequestIsDroppedAndTheRunningOneGoesOn) {
    TweenArgs args{{"x", 10.0f}, {"time", 1.0f}, {"easetype", "linear"}};
    move(a, args);
    run(0.5f);
    // Same arguments, names in another case and order: still the same request.
    move(a, {{"EaseType", "linear"}, {"Time", 1.0f}, {"X", 10.0f}});
    // 0.5 s and 0.25 s of the first request make 7.5; a restart from 5 would show 6.25 here.
    run(0.25f);
    EXPECT_NEAR(a.localPosition().x, 7.5f, 1e-3f); // not restarted from 5
    run(0.3f);
    EXPECT_EQ(a.localPosition().x, 10);

    // Once finished, the same request runs again (here: already on target, so it stays).
    a.setLocalPosition({0, 0, 0});
    move(a, args);
    // The move starts over from the position just set, so half a second leads from 0 to 5.
    run(0.5f);
    EXPECT_NEAR(a.localPosition().x, 5, 1e-3f);
    // A request differing in any argument replaces it.
    move(a, {{"x", 10.0f}, {"time", 2.0f}, {"easetype", "linear"}});
    // The replacement covers the remaining 5 units in 2 s, so after one second it is at 5 + 2.5.
    run(1);
    EXPECT_NEAR(a.localPosition().x, 7.5f, 1e-3f);
}

TEST_F(Tweens, DifferentKindsRunSideBySide) {
    move(a, {{"x", 4.0f}, {"easetype", "linear"}});
    // z is left out and keeps its scale of 1, while x and y pass 2 on their way from 1 to 3.
    request(a, TweenKind::Scale, {{"x", 3.0f}, {"y", 3.0f}, {"easetype", "linear"}});
    request(a, TweenKind::Rotate, {{"z", 90.0f}, {"easetype", "linear"}});
    run(0.5f);
    expectNear(a.localPosition(), {2, 0, 0});
    expectNear(a.localScale(), {2, 2, 1});
    EXPECT_NEAR(a.localEuler().z, 45, 1e-2f);
    run(0.6f);
    expectNear(a.localPosition(), {4, 0, 0});
    expectNear(a.localScale(), {3, 3, 1});
    EXPECT_NEAR(a.localEuler().z, 90, 1e-2f);
}

TEST_F(Tweens, ManyObjectsMoveIndependently) {
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 20; ++i) {
        objects.push_back(&scene.create("o" + std::to_string(i)));
        // Durations are 0.53, 0.63, 0.73, 0.83 s and so on, so three objects are done at 0.75 s.
        // The odd hundredths keep the ends away from the moment of the check, where rounding could
        // decide the result.
        move(*objects.back(), {{"y", static_cast<float>(i)}, {"time", 0.53f + 0.1f * i}});
    }
    run(0.75f);
    for (int i = 0; i < 20; ++i) {
        bool done = 0.53f + 0.1f * i < 0.75f;
        EXPECT_EQ(tweens.running(*objects[i], TweenKind::Move), !done) << i;
        if (done) {
            EXPECT_EQ(objects[i]->localPosition().y, static_cast<float>(i)) << i;
        }
    }
}

// --- Rotation ---

TEST_F(Tweens, RotateToSevenHundredTwentyTurnsOnceAround) {
    request(a, TweenKind::Rotate, {{"z", 720.0f}, {"easetype", "linear"}});
    float turned = 0, last = 0;
    // The turn takes 60 frames of 6 degrees; the 6 frames after it show that the sum stops growing
    // at 360.
    for (int i = 1; i <= 66; ++i) {
        frames(1);
        float z = a.localEuler().z;
        float d = z - last;
        // Stepping from 354 to 0 reads as -354, which becomes the real step of +6.
        if (d < -180) d += 360; // unwrap: each frame turns only a few degrees
        turned += d;
        last = z;
        if (i == 30) {
            EXPECT_NEAR(z, 180, 0.05f);
        }
    }
    EXPECT_NEAR(turned, 360, 0.05f);
    EXPECT_LT(angleGap(a.localEuler().z, 0), 1e-3f);
}

TEST_F(Tweens, RotateTakesTheShortWayRound) {
    struct Case {
        float from, to, quarter;
    };
    // The way from 350 to 10 is +20 degrees, so a quarter of it is 355. From 10 to 350 it is -20,
    // giving 5, and from 270 to 0 it is +90, giving 292.5.
    for (Case c : {Case{350, 10, 355}, Case{10, 350, 5}, Case{270, 0, 292.5f}}) {
        SCOPED_TRACE(c.from);
        a.setLocalEuler({0, 0, c.from});
        request(a, TweenKind::Rotate, {{"z", c.to}, {"easetype", "linear"}});
        run(0.25f);
        // Compared on the circle, since 355 and -5 are the same angle and 360 may stand for 0.
        EXPECT_LT(angleGap(a.localEuler().z, c.quarter), 0.05f);
        run(0.8f);
        EXPECT_LT(angleGap(a.localEuler().z, c.to), 1e-3f);
    }
}

TEST_F(Tweens, TurningAMirroredSpriteInThePlaneKeepsItMirrored) {
    a.setLocalEuler({0, 180, 30});
    // Only z is requested, so y has to stay at 180 throughout; half way from 30 to 120 is 75.
    // Checking x and y as well catches a turn that leaves the plane on its way.
    request(a, TweenKind::Rotate, {{"z", 120.0f}, {"easetype", "linear"}});
    run(0.5f);
    Vec3 mid = a.localEuler();
    EXPECT_LT(angleGap(mid.x, 0), 1e-2f);
    EXPECT_LT(angleGap(mid.y, 180), 1e-2f);
    EXPECT_LT(angleGap(mid.z, 75), 1e-2f);
    run(0.6f);
    Vec3 end = a.localEuler();
    EXPECT_LT(angleGap(end.x, 0), 1e-2f);
    EXPECT_LT(angleGap(end.y, 180), 1e-2f);
    EXPECT_LT(angleGap(end.z, 120), 1e-2f);
}

TEST_F(Tweens, WorldRotationCountsTheParentsTurn) {
    SceneObject& parent = scene.create("parent");
    parent.setLocalEuler({0, 0, 90});
    SceneObject& child = scene.create("child", &parent);
    request(child, TweenKind::Rotate, {{"z", 135.0f}, {"easetype", "linear"}});
    run(0.5f);
    EXPECT_LT(angleGap(child.worldRotation().toEuler().z, 112.5f), 1e-2f); // from 90, not 0
    run(0.6f);
    EXPECT_LT(angleGap(child.worldRotation().toEuler().z, 135), 1e-2f);
    // The target is a world angle: 135 less the parent's 90 leaves 45 for the child itself.
    EXPECT_LT(angleGap(child.localEuler().z, 45), 1e-2f);
}

// --- Shakes ---

TEST_F(Tweens, ShakeIgnoresSpeedDecaysAndEndsExactlyAtTheStart) {
    struct Case {
        TweenKind kind;
        const char* name;
    };
    for (Case c :
         {Case{TweenKind::ShakePosition, "position"}, Case{TweenKind::ShakeScale, "scale"}}) {
        SCOPED_TRACE(c.name);
        SceneObject& o = scene.create(c.name);
        const Vec3 start{1.5f, -2, 0.5f};
        // Reads back whichever property this case shakes, so the same checks serve both kinds.
        auto value = [&] {
            return c.kind == TweenKind::ShakeScale ? o.localScale() : o.localPosition();
        };
        if (c.kind == TweenKind::ShakeScale)
            o.setLocalScale(start);
        else
            o.setLocalPosition(start);
        // Speed means nothing to a shake: it lasts the default second.
        request(o, c.kind, {{"x", 1.0f}, {"y", 0.5f}, {"speed", 100.0f}});
        bool moved = false;
        for (int i = 1; i <= 59; ++i) {
            frames(1);
            // At frame 30 half the time is left, so x may be off by at most 0.5 and y by 0.25. The
            // small extra absorbs float rounding.
            float left = 1 - i / 60.0f + 1e-4f; // the offset's bound shrinks to nothing
            Vec3 v = value();
            EXPECT_LE(std::fabs(v.x - start.x), 1.0f * left) << i;
            EXPECT_LE(std::fabs(v.y - start.y), 0.5f * left) << i;
            EXPECT_EQ(v.z, start.z) << i; // no amplitude on z
            // The bounds alone would also hold for an object that never moves, so this records
            // that a shake took place.
            moved = moved || v.x != start.x;
        }
        EXPECT_TRUE(moved);
        EXPECT_TRUE(tweens.running(o, c.kind));
        // Frame 60 is the nominal end and one more allows for rounding. The value must then equal
        // the start exactly, or repeated shakes would let an object drift.
        frames(2);
        EXPECT_FALSE(tweens.running(o, c.kind));
        EXPECT_EQ(value(), start);
    }
}

TEST_F(Tweens, WorldShakeOfAChildShakesAboutItsWorldPlace) {
    SceneObject& parent = scene.create("parent");
    parent.setLocalScale({2, 2, 2});
    SceneObject& child = scene.create("child", &parent);
    child.setLocalPosition({1, 0, 0});
    // The child stands at world x = 2. An amplitude of 0.25 in world units is 0.125 in its own, as
    // the parent doubles lengths.
    request(child, TweenKind::ShakePosition, {{"x", 0.25f}});
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // In world space the offset stays within the amplitude; a local shake would double it.
        EXPECT_LE(std::fabs(child.worldPosition().x - 2), 0.25f + 1e-4f);
    }
    // Together with the 30 frames above this makes 66, past the default second, so the child must
    // be back at its local start.
    run(0.6f);
    expectNear(child.localPosition(), {1, 0, 0}, 1e-5f);
}

// --- Timing: delay, speed, loops ---

TEST_F(Tweens, DelayReadsStartValuesWhenTheMotionStarts) {
    move(a, {{"x", 10.0f}, {"delay", 0.5f}, {"easetype", "linear"}});
    run(0.25f);
    EXPECT_EQ(a.localPosition().x, 0); // still waiting
    a.setLocalPosition({4, 1, 0});
    // This uses up the rest of the delay. The motion therefore starts from the position set above,
    // and the next half second takes x from 4 to 7, while y keeps the 1 it had then.
    run(0.25f);
    run(0.5f);
    EXPECT_NEAR(a.localPosition().x, 7, 1e-3f); // half way from 4, where it was at the start
    EXPECT_EQ(a.localPosition().y, 1);
    run(0.55f);
    EXPECT_EQ(a.localPosition().x, 10);
}

TEST_F(Tweens, SpeedSetsTheDurationFromTheDistanceAndWinsOverTime) {
    struct Case {
        const char* name;
        TweenKind kind;
        TweenArgs args;
        float seconds;
    };
    const std::vector<Vec3> path{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}; // 7 units long
    // Duration is distance over speed: the move is 5 units long (3 across, 4 up) at 5 per second,
    // so 1 s and not the 9 given as time. A turn to 270 is 90 degrees the short way, at 45 per
    // second 2 s. The path takes 7 / 3.5 = 2 s.
    const std::vector<Case> cases{
        {"move 5 units",
         TweenKind::Move,
         {{"x", 3.0f}, {"y", 4.0f}, {"speed", 5.0f}, {"time", 9.0f}},
         1},
        {"scale by 2", TweenKind::Scale, {{"x", 3.0f}, {"speed", 1.0f}}, 2},
        {"turn 90", TweenKind::Rotate, {{"z", 90.0f}, {"speed", 45.0f}}, 2},
        {"turn the short way", TweenKind::Rotate, {{"z", 270.0f}, {"speed", 45.0f}}, 2},
        {"path of 7", TweenKind::Path, {{"path", path}, {"speed", 3.5f}, {"time", 9.0f}}, 2},
        {"time alone", TweenKind::Move, {{"x", 3.0f}, {"time", 1.5f}}, 1.5f},
        {"no time", TweenKind::Move, {{"x", 3.0f}}, 1},
        {"speed 0 is no speed",
         TweenKind::Move,
         {{"x", 3.0f}, {"speed", 0.0f}, {"time", 0.5f}},
         0.5f},
        {"shake with time",
         TweenKind::ShakePosition,
         {{"x", 1.0f}, {"time", 0.5f}, {"speed", 9.0f}},
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& o = scene.create(c.name);
        request(o, c.kind, c.args);
        // Narrows the end down to a few frames: for 1 s the tween must still run after 58 frames
        // and be gone after 61.
        run(c.seconds - 2 * test::kFrame);
        EXPECT_TRUE(tweens.running(o, c.kind));
        frames(3);
        EXPECT_FALSE(tweens.running(o, c.kind));
    }
}

TEST_F(Tweens, LoopAndPingPongArePlacedByTheClock) {
    struct Case {
        const char* loop;
        // `time` is the length of one turn, `at` the moment of the check and `x` the position
        // expected then.
        float time, at, x;
    };
    // Linear 0 -> 10. The short turns end between frames: the time past each end
    // must carry into the next turn, or the loop falls behind the clock.
    for (Case c :
         {Case{"loop", 1, 0.25f, 2.5f}, Case{"loop", 1, 1.25f, 2.5f}, Case{"loop", 1, 3.75f, 7.5f},
          Case{"loop", 0.125f, 62 / 60.0f, 2.6667f}, Case{"pingPong", 1, 0.25f, 2.5f},
          Case{"pingPong", 1, 1.25f, 7.5f}, Case{"pingPong", 1, 1.5f, 5},
          Case{"pingPong", 1, 2.25f, 2.5f}, Case{"PINGPONG", 1, 5.75f, 2.5f},
          Case{"pingPong", 1, 10.5f, 5}, Case{"pingPong", 0.13f, 62 / 60.0f, 0.5128f}}) {
        // For a loop of 0.125 s, 62/60 s is 8 whole turns plus 0.0333 s, or 0.2667 of a turn,
        // hence x = 2.6667. A ping-pong of 0.13 s is 7.9487 turns in; turn 7 is odd and so runs
        // backwards, and 1 - 0.9487 leaves 0.0513 of the way, hence 0.5128.
        SCOPED_TRACE(std::string(c.loop) + " at " + std::to_string(c.at));
        SceneObject& o = scene.create("looper");
        request(o, TweenKind::Move,
                {{"x", 10.0f}, {"time", c.time}, {"easetype", "linear"}, {"looptype", c.loop}});
        run(c.at);
        EXPECT_NEAR(o.localPosition().x, c.x, 2e-3f);
        EXPECT_TRUE(tweens.running(o, TweenKind::Move));
        // A loop does not end by itself, so without this it would keep running through the cases
        // that follow.
        tweens.stop(o);
    }
}

TEST_F(Tweens, LoopGivenByPositionAndUnknownLoopIsNoRequest) {
    move(a, {{"x", 10.0f}, {"easetype", 21.0f}, {"looptype", 2.0f}}); // linear, pingPong
    // An unknown loop name throws rather than falling back to a single run, and b must be left
    // without a tween.
    EXPECT_THROW(move(b, {{"x", 10.0f}, {"easetype", "linear"}, {"looptype", "bounce"}}),
                 TweenNameError);
    // One and a half turns: the ping-pong is half way back from 10, at 5.
    run(1.5f);
    EXPECT_NEAR(a.localPosition().x, 5, 2e-3f);
    EXPECT_EQ(b.localPosition().x, 0);
    EXPECT_FALSE(tweens.running(b, TweenKind::Move));
}

TEST_F(Tweens, ZeroLengthTweensEndAtOnceAndZeroLengthLoopsDoNotHang) {
    a.setLocalPosition({1, 0, 0});
    move(a, {{"x", 1.0f}, {"speed", 2.0f}}); // no distance: done in the first frame
    // Taking whole turns of length zero off the frame time would never use it up. Such a loop
    // instead sits at its end value, 3, and still counts as running.
    move(b, {{"x", 3.0f}, {"time", 0.0f}, {"looptype", "loop"}});
    frames(1);
    EXPECT_FALSE(tweens.running(a, TweenKind::Move));
    EXPECT_EQ(b.localPosition().x, 3);
    EXPECT_TRUE(tweens.running(b, TweenKind::Move));
}

TEST_F(Tweens, PunchSwingsOutAndEndsWhereItStarted) {
    a.setLocalScale({1, 1, 1});
    // With "punch" the values given say how far to swing, not where to end: x must go beyond 1.3
    // on the way and then return to exactly 1, not 1.5.
    request(a, TweenKind::Scale, {{"x", 1.5f}, {"y", 1.5f}, {"easetype", "punch"}});
    float widest = 1;
    for (int i = 0; i < 59; ++i) {
        frames(1);
        widest = std::fmax(widest, a.localScale().x);
    }
    EXPECT_GT(widest, 1.3f);
    frames(2);
    EXPECT_EQ(a.localScale(), (Vec3{1, 1, 1}));
}

TEST_F(Tweens, BrokenNumbersAreTreatedAsNotGiven) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    a.setLocalPosition({1, 2, 0});
    // The NaN x leaves that axis alone at 1, the NaN time gives the default second and the
    // negative delay gives none. The move to y = 4 is thus over within the 63 frames below.
    move(a, {{"x", nan}, {"y", 4.0f}, {"time", nan}, {"delay", -3.0f}});
    run(1.05f);
    EXPECT_EQ(a.localPosition(), (Vec3{1, 4, 0}));
}

// --- Paths ---

TEST_F(Tweens, PathPassesThroughItsPointsInOrder) {
    const std::vector<Vec3> path{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
    // Both legs are 4 units long and share the 2 s evenly. A quarter of the time is thus the
    // middle of the first leg, and three quarters the middle of the second.
    request(a, TweenKind::Path, {{"path", path}, {"easetype", "linear"}, {"time", 2.0f}});
    run(0.5f);
    expectNear(a.worldPosition(), {2, 0, 0});
    run(1);
    expectNear(a.worldPosition(), {4, 2, 0});
    run(0.55f);
    EXPECT_EQ(a.worldPosition(), (Vec3{4, 4, 0}));
}

TEST_F(Tweens, PathPointsAreWorldPlacesUnlessLocal) {
    SceneObject& parent = scene.create("parent");
    parent.setLocalPosition({10, 0, 0});
    SceneObject& world = scene.create("world", &parent);
    SceneObject& local = scene.create("local", &parent);
    const std::vector<Vec3> path{{0, 0, 0}, {1, 1, 0}};
    // The same points serve both children: as world places the last one is (1, 1), while counted
    // from the parent at x = 10 it comes out at (11, 1).
    request(world, TweenKind::Path, {{"path", path}});
    request(local, TweenKind::Path, {{"path", path}, {"islocal", true}});
    run(1.05f);
    expectNear(world.worldPosition(), {1, 1, 0});
    expectNear(local.worldPosition(), {11, 1, 0});
}

TEST_F(Tweens, PathNamedInTheSceneIsFollowed) {
    scene.paths["hop"] = {{0, 0, 0}, {0, 2, 0}};
    request(a, TweenKind::Path, {{"path", "hop"}});
    test::LogRecorder logs;
    // Unlike an unknown loop name, an unknown path name does not throw: it is logged and b gets no
    // tween.
    request(b, TweenKind::Path, {{"path", "no such path"}});
    EXPECT_TRUE(logs.has("no path named 'no such path'"));
    EXPECT_FALSE(tweens.running(b, TweenKind::Path));
    run(1.05f);
    expectNear(a.worldPosition(), {0, 2, 0});
}

TEST_F(Tweens, PathWithFewerThanTwoPointsDoesNothingAtAll) {
    auto& probe = a.add<CompletionProbe>();
    a.setLocalPosition({1, 1, 0});
    const std::vector<Vec3> twoPoints{{1, 1, 0}, {3, 1, 0}};
    request(a, TweenKind::Path, {{"path", twoPoints}, {"easetype", "linear"}});
    run(0.5f);
    // One point and no points at all: neither makes a path. Both requests name a completion, so a
    // path that was taken up and ended at once would show in the probe's count.
    for (const std::vector<Vec3>& p : {std::vector<Vec3>{{9, 9, 9}}, std::vector<Vec3>{}}) {
        request(a, TweenKind::Path, {{"path", p}, {"oncomplete", "Done"}});
        frames(1);
    }
    // The running path was not replaced, and no completion came.
    EXPECT_TRUE(tweens.running(a, TweenKind::Path));
    // 32 of the path's 60 frames are gone, so these 36 take it past its end. It would lag or stop
    // short had a request above disturbed it.
    run(0.6f);
    EXPECT_EQ(a.worldPosition(), (Vec3{3, 1, 0}));
    // The path that did run was given no completion, so any call counted here would come from the
    // rejected ones.
    EXPECT_EQ(probe.done, 0);
    EXPECT_EQ(tweens.count(), 0u);
}

// --- Completion ---

TEST_F(Tweens, CompletionReachesTheTargetOnceAndNeverForLoops) {
    auto& onA = a.add<CompletionProbe>();
    auto& onB = b.add<CompletionProbe>();
    SceneObject& looper = scene.create("looper");
    auto& onLooper = looper.add<CompletionProbe>();
    move(a, {{"x", 1.0f}, {"time", 0.5f}, {"oncomplete", "Done"}});
    // Without "oncompletetarget" the call goes to the moved object itself, as for a's move above;
    // here it goes to b.
    request(a, TweenKind::Scale, {{"x", 2.0f}, {"oncomplete", "Done"}, {"oncompletetarget", &b}});
    move(looper, {{"x", 1.0f}, {"time", 0.25f}, {"looptype", "loop"}, {"oncomplete", "Done"}});
    run(0.45f);
    EXPECT_EQ(onA.done, 0);
    // By now, 3.45 s in, the looper has finished 13 turns of 0.25 s, and none of them may count as
    // a completion.
    run(3);
    EXPECT_EQ(onA.done, 1);
    EXPECT_EQ(onB.done, 1); // the scale told b, not a
    EXPECT_EQ(onLooper.done, 0);
}

TEST_F(Tweens, CompletionMayStartTheNextMove) {
    // Both scripts of a get the call; the first one's new move replaces the very
    // tween whose completion is being delivered.
    auto& first = a.add<CompletionProbe>();
    auto& second = a.add<CompletionProbe>();
    auto& onB = b.add<CompletionProbe>();
    move(a, {{"x", 2.0f}, {"time", 0.49f}, {"oncomplete", "Again"}});
    request(a, TweenKind::Scale,
            {{"x", 2.0f}, {"time", 0.49f}, {"oncomplete", "Again"}, {"oncompletetarget", &b}});
    // 0.49 s is 29.4 frames, so the end falls inside frame 30.
    run(0.5f); // both end in the last of these frames
    EXPECT_EQ(first.again, 1);
    // Both scripts on a ask for the same move to 5, so a ends up with a single chained tween
    // although `again` was counted on each.
    EXPECT_EQ(second.again, 1);
    EXPECT_EQ(onB.again, 1);
    EXPECT_EQ(a.localPosition().x, 2);
    EXPECT_EQ(b.localPosition().x, 0); // new moves start in the next frame, a's and b's alike
    EXPECT_TRUE(tweens.running(a, TweenKind::Move));
    EXPECT_TRUE(tweens.running(b, TweenKind::Move));
    run(0.5f);
    EXPECT_NEAR(a.localPosition().x, 3.5f, 1e-3f); // linear from 2 to 5
    EXPECT_NEAR(b.localPosition().x, 2.5f, 1e-3f);
    run(0.6f);
    EXPECT_EQ(a.localPosition().x, 5);
    EXPECT_EQ(b.localPosition().x, 5);
    EXPECT_EQ(first.again + second.again + onB.again, 3); // the chained moves have no completion
}

TEST_F(Tweens, StopLeavesTheObjectWhereItIsWithoutCompletion) {
    auto& probe = a.add<CompletionProbe>();
    move(a, {{"x", 10.0f}, {"easetype", "linear"}, {"oncomplete", "Done"}});
    request(a, TweenKind::Rotate, {{"z", 90.0f}, {"oncomplete", "Done"}});
    move(b, {{"x", 10.0f}, {"easetype", "linear"}});
    run(0.5f);
    tweens.stop(a);
    float x = a.localPosition().x;
    // Long enough for both of a's tweens to have ended and called "Done" had they not been
    // stopped.
    run(1);
    EXPECT_EQ(a.localPosition().x, x);
    EXPECT_FALSE(tweens.anyRunning(a));
    EXPECT_EQ(probe.done, 0);
    EXPECT_EQ(b.localPosition().x, 10); // stopping a left b alone
    tweens.stop(a);                     // nothing to stop: harmless
    tweens.stop(b);
}

// --- Pause, resume, forget ---

TEST_F(Tweens, PauseHoldsTheObjectsTweensButNotItsChildren) {
    SceneObject& child = scene.create("child", &a);
    move(a, {{"x", 10.0f}, {"easetype", "linear"}, {"delay", 0.5f}});
    request(a, TweenKind::Scale, {{"x", 3.0f}, {"easetype", "linear"}});
    request(child, TweenKind::Move, {{"y", 1.0f}, {"islocal", true}});
    // Half of the move's delay has passed, and the scale is a quarter of the way from 1 to 3, at
    // 1.5.
    run(0.25f);
    tweens.pause(a);
    // Unpaused, a's tweens would all be finished after this; the child's own move does finish.
    run(2);
    EXPECT_EQ(a.localPosition().x, 0); // the delay is held too
    EXPECT_NEAR(a.localScale().x, 1.5f, 1e-3f);
    // A paused tween still counts as running, so this query does not tell whether it is advancing.
    EXPECT_TRUE(tweens.running(a, TweenKind::Move));
    EXPECT_EQ(child.localPosition().y, 1);
    tweens.resume(a);
    // The scale has no delay and uses all of this time: with the first quarter it is 0.75 s in, at
    // 1 + 2 * 0.75 = 2.5.
    run(0.5f); // the rest of the delay, then a quarter of the move
    EXPECT_NEAR(a.localPosition().x, 2.5f, 2e-3f);
    EXPECT_NEAR(a.localScale().x, 2.5f, 1e-3f);
}

TEST_F(Tweens, ForgottenObjectIsNeitherMovedNorCalled) {
    auto& onA = a.add<CompletionProbe>();
    move(a, {{"x", 10.0f}});
    move(b, {{"x", 10.0f}, {"oncomplete", "Done"}, {"oncompletetarget", &a}});
    run(0.5f);
    float x = a.localPosition().x;
    // Has to drop a in both of its roles: as the object being moved, and as the one b's move would
    // call when it ends.
    tweens.forget(a);
    EXPECT_FALSE(tweens.anyRunning(a));
    EXPECT_TRUE(tweens.anyRunning(b));
    run(1);
    EXPECT_EQ(a.localPosition().x, x);
    EXPECT_EQ(b.localPosition().x, 10); // b's move ends, but its completion target is gone
    EXPECT_EQ(onA.done, 0);
}

TEST_F(Tweens, DestroyedCompletionTargetIsNotCalled) {
    // The scene forgets an object as it deletes it; a tween of another object
    // that meant to call it must not reach the freed object.
    SceneObject& doomed = scene.create("doomed");
    doomed.add<CompletionProbe>();
    move(a, {{"x", 1.0f}, {"time", 0.5f}, {"oncomplete", "Done"}, {"oncompletetarget", &doomed}});
    move(doomed, {{"x", 1.0f}});
    doomed.destroy();
    // Completes the deletion, so `doomed` must not be used from here on. Its own move goes with
    // it, while the move of a stays, which takes the count from two to one.
    scene.endFrame();
    EXPECT_EQ(scene.tryFind("doomed"), nullptr);
    EXPECT_EQ(tweens.count(), 1u);
    // Runs a's move past its end at 0.5 s, the moment at which the deleted target would be called.
    run(1);
    EXPECT_EQ(a.localPosition().x, 1);
}

TEST_F(Tweens, ClearEndsEverything) {
    move(a, {{"x", 1.0f}, {"looptype", "loop"}});
    request(b, TweenKind::ShakeScale, {{"x", 1.0f}});
    // No frame has passed yet, so both objects still have their initial values, and half a second
    // later they must have them still.
    tweens.clear();
    EXPECT_EQ(tweens.count(), 0u);
    run(0.5f);
    EXPECT_EQ(a.localPosition().x, 0);
    EXPECT_EQ(b.localScale(), (Vec3{1, 1, 1}));
}

} // namespace
} // namespace pk
