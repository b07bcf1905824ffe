/*
 * Runs one-line `expect` scripts against a scene prepared once per test and checks how each
 * condition is judged. The fixture's constructor builds the objects, store values, log lines and
 * opened address that the conditions ask about. One test covers plain truth, one covers conditions
 * about missing things, and one covers the explanation printed on failure.
 */
#include "HarnessFixture.h"

namespace pk::harness::test {
namespace {

// The base fixture is fully built before this constructor's body runs, so the engine, store and
// recorder are ready for what is set, logged and opened here. Each object lacks some parts on
// purpose: plate has a sprite but no button, and bell has a sound but nothing to see. Changing a
// value here usually means changing the tables below.
class HarnessConditions : public HarnessFixture {
protected:
    HarnessConditions() {
        SceneObject& plate = object("plate", {1, 2});
        plate.setLocalEuler({0, 0, -0.004f}); // reads back as 359.996
        plate.setLocalScale({1.5f, 0.5f, 1});
        plate.sprite->color.a = 0.25f;
        plate.sprite->order = 3;
        SceneObject& lid = object("lid", {0, 0});
        lid.sprite->visible = false;
        lid.button = Button{};
        lid.button->enabled = false;
        SceneObject& title = scene().create("title");
        title.uiText = UiText{};
        title.uiText->text = "Pizza time";
        SceneObject& bell = scene().create("bell");
        bell.sound = SoundSource{};
        bell.sound->playing = true;
        bell.sound->volume = 0.8f;
        SceneObject& cheese = object("cheese", {3, 0});
        add<DragMarker>(cheese, "mopcDrag");
        add<PulseMarker>(object("star", {4, 0}), "ScalingEffect");
        SceneObject& sleeping = object("sleeping", {0, 0});
        sleeping.setActive(false);
        // The parent sits away from the origin, so the child's local and world positions differ
        // and a test can tell which one is compared.
        SceneObject& child = scene().create("child", &plate);
        child.setLocalPosition({0.5f, 0, 2});

        engine.store().set("coins", 3);
        log::info("served pizza 1");
        log::info("served pizza 2");
        // The one error in the log; the `errors` conditions below count on there being exactly
        // one.
        log::error("error in Kitchen.update: no active object named 'flour'");
        openUrl("https://play.example.com/store?id=pk");
    }
};

TEST_F(HarnessConditions, HoldOrNotAsTheSceneIs) {
    struct Case {
        const char* condition;
        bool holds;
    };
    // The default tolerance is 0.01. The plate's 359.996 is 0.004 from a full turn, so 0, 360 and
    // -720 all match, while 1 does not. A position of 1.02 against 1 is off by 0.02 and fails
    // until a tolerance of 0.05 is given, which has to follow the z value. An unset store key
    // reads as 0 yet does not count as stored, and log text may match just a part of a line.
    const Case cases[] = {
        {"scene Harness", true},
        {"scene Kitchen|Harness", true},
        {"scene Kitchen", false},
        {"active plate", true},
        {"active sleeping", false},
        {"not active sleeping", true},
        {"active sleeping|plate", true},
        {"visible plate", true},
        {"visible lid", false},
        {"visible title", true},
        {"enabled lid", false},
        {"offered cheese", true},
        {"offered plate", false},
        {"pulsing star", true},
        {"store coins = 3", true},
        {"store coins > 3", false},
        {"store gems = 0", true},
        {"stored coins", true},
        {"stored gems", false},
        {"pos plate 1 2", true},
        {"pos plate 1 2 0", true},
        {"pos plate 1.02 2", false},
        {"pos plate 1.02 2 0 0.05", true},
        {"pos child 0.5 0 2", true}, // local, not world
        {"pos child 0.5 0 0", false},
        {"rot plate 0", true},
        {"rot plate 360", true},
        {"rot plate -720", true},
        {"rot plate 1", false},
        {"scale plate 1.5 0.5", true},
        {"scale plate 1.5 1", false},
        {"alpha plate 0.25", true},
        {"alpha plate 1", false},
        {"order plate 3", true},
        {"order plate 0", false},
        {"text title \"Pizza time\"", true},
        {"text title Pizza", false},
        {"sound bell", true},
        {"volume bell 0.8", true},
        {"volume bell 1", false},
        {"log \"served pizza\"", true},
        {"log \"burnt\"", false},
        {"logcount \"served pizza\" = 2", true},
        {"logcount \"served pizza\" < 2", false},
        {"opened \"https://play.example.com/\"", true},
        {"opened \"https://other.example.com/\"", false},
        {"timescale 1", true},
        {"errors = 1", true},
        {"errors = 0", false},
        {"not errors = 0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        RunResult r = run(std::string("expect ") + c.condition);
        // The script holds a single check, so exactly one of the two counters must be 1; testing
        // both also catches a check that was skipped or counted twice.
        EXPECT_EQ(r.passed, c.holds ? 1 : 0) << r.out;
        EXPECT_EQ(r.failed, c.holds ? 0 : 1);
    }
}

// A condition about something missing is false, and `not` does not turn that
// into a pass: `not alpha ghost 1` must not succeed because the ghost is gone.
TEST_F(HarnessConditions, AreFalseForMissingObjectsOrPartsEvenUnderNot) {
    struct Case {
        const char* condition;
        const char* saw;
    };
    // Both a missing object and an object without the needed part make the check fail, with or
    // without `not`. When names are alternatives, the message describes what was found for each of
    // them in turn.
    const Case cases[] = {
        {"pos ghost 0 0", "saw no active object named 'ghost'"},
        {"not pos ghost 0 0", "saw no active object named 'ghost'"},
        {"not visible sleeping", "saw no active object named 'sleeping'"},
        {"not alpha title 1", "saw 'title' has no sprite"},
        {"not enabled plate", "saw 'plate' has no button"},
        {"not sound plate", "saw 'plate' has no sound"},
        {"not text plate \"x\"", "saw 'plate' has no text"},
        {"not visible bell", "saw 'bell' has no sprite, text or fill image"},
        {"pos ghost|plate 9 9", "saw ghost: no active object named 'ghost'; plate: at (1, 2, 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        RunResult r = run(std::string("expect ") + c.condition);
        EXPECT_EQ(r.failed, 1);
        EXPECT_NE(r.out.find(c.saw), std::string::npos) << r.out;
    }
    // With alternatives, one that is there and false is enough for `not`.
    EXPECT_EQ(run("expect not pos ghost|plate 9 9").passed, 1);
}

TEST_F(HarnessConditions, SayWhatTheySawWhenTheyFail) {
    struct Case {
        const char* condition;
        const char* saw;
    };
    // The text shows the values as they read back: the plate's tiny negative turn appears as
    // 359.996, and a store key that was never set is marked as such beside its 0. For `not active
    // plate` the message names the fact that broke the negation.
    const Case cases[] = {
        {"pos plate 0 0", "saw at (1, 2, 0)"},
        {"rot plate 90", "saw angle 359.996"},
        {"scale plate 1 1", "saw scale (1.5, 0.5)"},
        {"store coins >= 10", "saw store coins = 3"},
        {"store gems = 1", "saw store gems = 0 (never set)"},
        {"text title \"Bye\"", "saw text \"Pizza time\""},
        {"logcount \"served\" = 5", "saw 2 lines contain \"served\""},
        {"opened \"http://\"", "saw opened only https://play.example.com/store?id=pk"},
        {"errors = 0", "saw 1 error"},
        {"not active plate", "saw plate is active"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        RunResult r = run(std::string("expect ") + c.condition);
        EXPECT_NE(r.out.find(std::string("line 1: expect ") + c.condition + ": " + c.saw),
                  std::string::npos)
            << r.out;
    }
}

} // namespace
} // namespace pk::harness::test
