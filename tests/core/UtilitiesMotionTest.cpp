// Sections: Every operation's request, in one table; What each operation does beyond its request;
// Moves meeting moves, pauses and stops; Errors

#include "CoreFixture.h"

#include "engine/tween/TweenByName.h"
#include "engine/tween/TweenRunner.h"

#include <functional>
#include <string>
#include <vector>

namespace pk {
namespace {

using test::CoreFixture;

// Most tests here step the tween runner by hand instead of running frames. Their steps of 0.25,
// 0.5 and 0.75 seconds are exact in binary, so a one-second tween ends exactly on a step and many
// positions can be compared without a tolerance.
class Motion : public CoreFixture {
protected:
    TweenRunner& tweens() { return scene().tweens(); }
};

// The runner drops a request identical to the running one and restarts on any
// other. So: start the operation's tween, let it run part way, then issue the
// request the operation should have made. Only if the two are identical does
// the original run on and end on time; a replacement starts over from where
// the object is and ends at another time (for speeds, with an easing that is
// not linear, sooner).
struct Expectation {
    const char* op;
    // Takes the object's name, not the object, because the operations find their target by name.
    std::function<void(Utilities&, const std::string&)> call;
    TweenKind kind;
    // The arguments the operation should have produced, written out by hand so that a wrong key,
    // value or flag in the operation shows up as a difference.
    TweenArgs request;
};

// --- Every operation's request, in one table ---
TEST_F(Motion, EachOperationIssuesExactlyItsTweenRequest) {
    // Has to be in the scene before the path operations run, since they are given only the name of
    // the route. The expected requests carry the points themselves.
    scene().paths["route"] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}; // 2 units long
    const std::vector<Vec3> route = scene().paths["route"];
    const std::vector<Expectation> table{
        {"moveWithTime",
         [](Utilities& f, const std::string& n) {
             // A request that differs from this one would restart the move at 0.5 s with a full
             // second to go, so it would still be running at the 1 s check.
             f.moveWithTime(n, 3, 1, true, 1, "linear", "none");
         },
         TweenKind::Move,
         {{"x", 3.f},
          {"y", 1.f},
          {"islocal", true},
          {"time", 1.f},
          {"easetype", "linear"},
          {"looptype", "none"}}},
        {"moveWithSpeed",
         [](Utilities& f, const std::string& n) {
             // Two units at speed 2 take one second. The easing matters: after half the time
             // easeOutExpo has covered about 97% of the way, so a restart has some 0.06 units left
             // and is over long before 0.75 s. With a linear easing the remaining 1 unit would
             // take 0.5 s and end at 1 s like the original, and the check could not tell them
             // apart.
             f.moveWithSpeed(n, 2, 0, false, 2, "easeOutExpo", "none");
         },
         TweenKind::Move,
         {{"x", 2.f},
          {"y", 0.f},
          {"islocal", false},
          {"speed", 2.f},
          {"easetype", "easeOutExpo"},
          {"looptype", "none"}}},
        {"moveWithDelayedTime",
         [](Utilities& f, const std::string& n) {
             // The delay of 5 has no entry in the expected request, so the move must be the same
             // as one asked for without a delay.
             f.moveWithDelayedTime(n, 3, 1, true, 1, 5, "linear", "none");
         },
         TweenKind::Move,
         {{"x", 3.f},
          {"y", 1.f},
          {"islocal", true},
          {"time", 1.f},
          {"easetype", "linear"},
          {"looptype", "none"}}},
        {"moveWithDelayedSpeed",
         [](Utilities& f, const std::string& n) {
             // Here too the delay of 5 is absent from the request, and the speed and easing are
             // chosen as for moveWithSpeed.
             f.moveWithDelayedSpeed(n, 2, 0, true, 2, 5, "easeOutExpo", "none");
         },
         TweenKind::Move,
         {{"x", 2.f},
          {"y", 0.f},
          {"islocal", true},
          {"speed", 2.f},
          {"easetype", "easeOutExpo"},
          {"looptype", "none"}}},
        {"scaleWithTime",
         [](Utilities& f, const std::string& n) {
             f.scaleWithTime(n, 2, 3, false, 1, "easeOutBack", "none");
         },
         TweenKind::Scale,
         {{"x", 2.f},
          {"y", 3.f},
          {"islocal", false},
          {"time", 1.f},
          {"easetype", "easeOutBack"},
          {"looptype", "none"}}},
        {"rotateWithTime",
         [](Utilities& f, const std::string& n) {
             f.rotateWithTime(n, 0, 0, 90, true, 1, "easeInOutElastic", "none");
         },
         TweenKind::Rotate,
         {{"x", 0.f},
          {"y", 0.f},
          {"z", 90.f},
          {"islocal", true},
          {"time", 1.f},
          {"easetype", "easeInOutElastic"},
          {"looptype", "none"}}},
        {"rotateWithSpeed",
         [](Utilities& f, const std::string& n) {
             // 90 degrees at 90 degrees a second take one second, the length that the checks after
             // the table count on.
             f.rotateWithSpeed(n, 0, 0, 90, true, 90, "easeOutExpo", "none");
         },
         TweenKind::Rotate,
         {{"x", 0.f},
          {"y", 0.f},
          {"z", 90.f},
          {"islocal", true},
          {"speed", 90.f},
          {"easetype", "easeOutExpo"},
          {"looptype", "none"}}},
        {"shakePositionWithTime",
         [](Utilities& f, const std::string& n) {
             f.shakePositionWithTime(n, 0.2f, 0.1f, true, 1, "linear", "none");
         },
         TweenKind::ShakePosition,
         {{"x", 0.2f},
          {"y", 0.1f},
          {"islocal", true},
          {"time", 1.f},
          {"easetype", "linear"},
          {"looptype", "none"}}},
        {"shakePositionWithSpeed",
         [](Utilities& f, const std::string& n) {
             // A shake lasts one second whatever its speed, so 7 needs no matching distance to fit
             // the common timing.
             f.shakePositionWithSpeed(n, 0.2f, 0.1f, false, 7, "linear", "none");
         },
         TweenKind::ShakePosition,
         {{"x", 0.2f},
          {"y", 0.1f},
          {"islocal", false},
          {"speed", 7.f},
          {"easetype", "linear"},
          {"looptype", "none"}}},
        {"shakeScaleWithTime",
         [](Utilities& f, const std::string& n) {
             f.shakeScaleWithTime(n, 0.2f, 0.1f, 1, "linear", "none");
         },
         TweenKind::ShakeScale,
         {{"x", 0.2f}, {"y", 0.1f}, {"time", 1.f}, {"easetype", "linear"}, {"looptype", "none"}}},
        {"shakeScaleWithSpeed",
         [](Utilities& f, const std::string& n) {
             f.shakeScaleWithSpeed(n, 0.2f, 0.1f, 7, "linear", "none");
         },
         TweenKind::ShakeScale,
         {{"x", 0.2f}, {"y", 0.1f}, {"speed", 7.f}, {"easetype", "linear"}, {"looptype", "none"}}},
        {"moveOnPathTime",
         [](Utilities& f, const std::string& n) {
             f.moveOnPathTime(n, "route", 1, "linear", "none");
         },
         TweenKind::Path,
         {{"path", route}, {"time", 1.f}, {"easetype", "linear"}, {"looptype", "none"}}},
        {"moveOnPathSpeed",
         [](Utilities& f, const std::string& n) {
             // The route is 2 units long, so speed 2 again gives one second.
             f.moveOnPathSpeed(n, "route", 2, "easeOutExpo", "none");
         },
         TweenKind::Path,
         {{"path", route}, {"speed", 2.f}, {"easetype", "easeOutExpo"}, {"looptype", "none"}}},
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Expectation& e = table[i];
        // A new object for each row starts at the origin, unscaled and unturned, so the distances
        // behind the speed rows come out as planned and no tween of an earlier row is in the way.
        SceneObject& o = sprite("mover" + std::to_string(i));
        e.call(u, o.name());
        // Half of the one second each row's tween lasts: far enough in for a restart to change the
        // end time.
        tweens().advance(0.5f);
        requestByName(o, e.kind, e.request);
        tweens().advance(0.25f);
        // At 0.75 s the original is still under way, while a restarted speed tween has already
        // covered its short remainder and ended.
        EXPECT_TRUE(tweens().running(o, e.kind)) << e.op << " ended early: not its request";
        tweens().advance(0.25f);
        // At 1 s the original has just ended, while a restarted timed tween goes on until 1.5 s.
        EXPECT_FALSE(tweens().running(o, e.kind)) << e.op << " runs on: not its request";
    }

    // The check tells requests apart: the same move in local space restarts it.
    SceneObject& o = sprite("control");
    // The object has no parent, so local and world space mean the same place and only the islocal
    // flag sets the two requests apart.
    u.moveWithTime("control", 3, 1, false, 1, "linear", "none");
    tweens().advance(0.5f);
    requestByName(o, TweenKind::Move,
                  {{"x", 3.f},
                   {"y", 1.f},
                   {"islocal", true},
                   {"time", 1.f},
                   {"easetype", "linear"},
                   {"looptype", "none"}});
    tweens().advance(0.5f);
    // Restarted at 0.5 s, the move has half of its new second left. Were this to fail, the table's
    // checks would prove nothing.
    EXPECT_TRUE(tweens().running(o, TweenKind::Move));
}

// --- What each operation does beyond its request ---
TEST_F(Motion, ChangePositionSetsZToZeroWhileAMoveKeepsIt) {
    // The z of 5 is there to be kept by the move and lost by changePosition.
    SceneObject& knife = sprite("knife", {1, 2, 5});
    u.moveWithTime("knife", 3, 0, true, 1, "linear", "none");
    // Has to outlast the one-second move, since the next check wants the exact end position.
    frames(61);
    EXPECT_EQ(knife.localPosition(), (Vec3{3, 0, 5}));
    u.changePosition("knife", 1, 1);
    EXPECT_EQ(knife.localPosition(), (Vec3{1, 1, 0}));
    u.changePosition3d("knife", 1, 1, 4);
    EXPECT_EQ(knife.localPosition(), (Vec3{1, 1, 4}));
}

TEST_F(Motion, InstantScaleChangesSetScaleZToZero) {
    SceneObject& o = sprite("bowl");
    struct Case {
        const char* op;
        std::function<void()> call;
        Vec3 scale;
    };
    // The even and fixed variants clear z just as changeScale does. ResetTransform is the
    // exception in this list and brings z back to 1.
    const std::vector<Case> cases{
        {"changeScale", [&] { u.changeScale("bowl", 2, 3); }, {2, 3, 0}},
        {"changeScaleEven", [&] { u.changeScaleEven("bowl", 4); }, {4, 4, 0}},
        {"changeScaleToOne", [&] { u.changeScaleToOne("bowl"); }, {1, 1, 0}},
        {"changeScaleToZero", [&] { u.changeScaleToZero("bowl"); }, {0, 0, 0}},
        {"changeScaleOfObject", [&] { u.changeScaleOfObject(o, 0.5f, 2); }, {0.5f, 2, 0}},
        {"ResetTransform", [&] { u.ResetTransform("bowl"); }, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        // Starts each case from a scale that none of them sets, so an operation that leaves an
        // axis alone is caught and no case leans on the one before.
        o.setLocalScale({5, 5, 5});
        c.call();
        EXPECT_EQ(o.localScale(), c.scale) << c.op;
    }
}

TEST_F(Motion, AddRotationTurnsAboutTheObjectsOwnAxes) {
    SceneObject& o = sprite("customer");
    // The half turn about y makes the order of rotations visible: without it, the object's z and
    // the world's z would coincide and both readings would give the same result.
    u.changeRotation("customer", 0, 180, 0);
    u.addRotation("customer", 0, 0, 90);
    // About its own z the mirrored customer's right points up; a turn about the
    // world's z would have pointed it down.
    Vec3 right = o.localRotation().rotate({1, 0, 0});
    EXPECT_NEAR(right.x, 0, 1e-5);
    EXPECT_NEAR(right.y, 1, 1e-5);
}

TEST_F(Motion, MoveWithDelayedTimeStartsAtOnce) {
    SceneObject& o = sprite("tray");
    u.moveWithDelayedTime("tray", 2, 0, true, 1, 3, "linear", "none");
    tweens().advance(0.5f);
    // Half of the way to 2 after half a second, although a delay of 3 was asked for.
    EXPECT_FLOAT_EQ(o.localPosition().x, 1);
}

TEST_F(Motion, ShakeWithAnySpeedLastsOneSecondAndEndsAtTheStart) {
    // The speeds lie far apart, so a duration worked out from the speed could not come to one
    // second for each of them.
    for (float speed : {0.01f, 1.f, 50.f}) {
        SceneObject& o = sprite("jar" + std::to_string(speed), {1, 2, 0});
        u.shakePositionWithSpeed(o.name(), 0.3f, 0.3f, true, speed, "linear", "none");
        tweens().advance(0.75f);
        EXPECT_TRUE(tweens().running(o, TweenKind::ShakePosition)) << speed;
        tweens().advance(0.25f);
        EXPECT_FALSE(tweens().running(o, TweenKind::ShakePosition)) << speed;
        // Compared exactly: the shake must put the object back on its start and leave no remnant
        // of the last offset.
        EXPECT_EQ(o.localPosition(), (Vec3{1, 2, 0})) << speed;
    }
}

// --- Moves meeting moves, pauses and stops ---
TEST_F(Motion, ASecondMoveEndsAPingPongAndStartsFromWhereTheObjectIs) {
    SceneObject& o = sprite("customer");
    u.moveWithTime("customer", 2, 0, true, 1, "linear", "pingPong");
    tweens().advance(0.5f);
    // The first move has brought the object to x = 1 by now. From there to -1 in one second, half
    // the time gives 0 and the full time -1; a start from the origin would give -0.5 at the half.
    u.moveWithTime("customer", -1, 0, true, 1, "linear", "none");
    tweens().advance(0.5f);
    EXPECT_FLOAT_EQ(o.localPosition().x, 0);
    tweens().advance(0.5f);
    EXPECT_FLOAT_EQ(o.localPosition().x, -1);
    EXPECT_FALSE(tweens().anyRunning(o));
}

TEST_F(Motion, PauseHoldsTheObjectsOwnTweensAndResumeGoesOnFromThere) {
    SceneObject& o = sprite("lid");
    SceneObject& knob = sprite("knob");
    knob.setParent(&o);
    // Both moves cover 2 units in one second, so each 0.25 s is worth 0.5. The lid gets to 0.5,
    // stays there while paused and reaches 1 after the resume; the knob has run for 0.75 s by the
    // middle check and stands at 1.5.
    u.moveWithTime("lid", 2, 0, true, 1, "linear", "none");
    u.moveWithTime("knob", 0, 2, true, 1, "linear", "none");
    tweens().advance(0.25f);
    u.pauseTween("lid");
    tweens().advance(0.5f);
    EXPECT_FLOAT_EQ(o.localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(knob.localPosition().y, 1.5f); // a child's tween runs on
    u.resumeTween("lid");
    tweens().advance(0.25f);
    EXPECT_FLOAT_EQ(o.localPosition().x, 1);
}

TEST_F(Motion, StopTweenLeavesTheObjectWhereItIsAndWithoutTweensDoesNothing) {
    SceneObject& o = sprite("pan", {1, 1, 0});
    EXPECT_NO_THROW(u.stopTween("pan"));
    EXPECT_EQ(o.localPosition(), (Vec3{1, 1, 0}));
    u.moveWithTime("pan", 3, 1, true, 1, "linear", "loop");
    // Two endless tweens of different kinds on one object: a single stopTween has to end both, and
    // neither could have ended by itself.
    u.scaleWithTime("pan", 2, 2, true, 1, "linear", "pingPong");
    tweens().advance(0.5f);
    u.stopTween("pan");
    tweens().advance(0.5f);
    EXPECT_FALSE(tweens().anyRunning(o));
    // Half way from 1 to 3 in x and from 1 to 2 in scale. The second half second, after the stop,
    // must add nothing, and neither end nor start values may be put back.
    EXPECT_EQ(o.localPosition(), (Vec3{2, 1, 0}));
    EXPECT_EQ(o.localScale(), (Vec3{1.5f, 1.5f, 1}));
}

// A script's by-name call with a misspelled easing or loop stops with an error
// that names it (the handler's guard logs it), and the object does not move.
// --- Errors ---
TEST_F(Motion, MisspelledEasingOrLoopIsAnErrorNamingIt) {
    SceneObject& o = sprite("pan");
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    const std::vector<Case> cases{
        {[this] { u.moveWithTime("pan", 3, 1, true, 1, "easeOutBonce", "none"); },
         "unknown easing 'easeOutBonce'"},
        {[this] { u.scaleWithTime("pan", 2, 2, true, 1, "linear", "pingpogn"); },
         "unknown loop type 'pingpogn'"},
    };
    // An error of another type is not caught here and fails the test, so both the type and the
    // text are pinned.
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const TweenNameError& e) {
            // The message is a std::string, so this compares the characters and not two pointers.
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // Covers both cases at once: neither the refused move nor the refused scale may leave a tween
    // behind.
    EXPECT_FALSE(tweens().anyRunning(o));
}

} // namespace
} // namespace pk
