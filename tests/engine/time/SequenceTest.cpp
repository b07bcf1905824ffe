/*
 * Checks coroutine sequences, delayed calls by name and the clock behind both. The fixture
 * attaches one script to an object, and its sequences append a label and the current frame number
 * to a shared list. Tests start a sequence or call, step the engine in frames of 1/60 s and
 * compare that list, the log and the scheduler's counts. Setup uses up frame 1, so a wait of 0.5 s
 * begun right away ends 30 frames later, at frame 31.
 */
#include "../Fixture.h"

#include "engine/scene/Script.h"

namespace pk {
namespace {

using test::EngineFixture;

// A script whose sequences write what happened, with the frame it happened in.
struct Steps : Script {
    // Kept outside the script: a test destroys the script and reads it afterwards.
    std::vector<std::string>* out = nullptr;
    Clock* clock = nullptr;
    void note(const std::string& s) { out->push_back(s + "@" + std::to_string(clock->frame())); }

    Sequence TwoWaits() {
        note("a");
        co_await wait(0.5f);
        note("b");
        co_await wait(0.25f);
        note("c");
    }
    Sequence Inner() {
        note("inner1");
        co_await wait(0.1f);
        note("inner2");
    }
    Sequence Outer() {
        note("outer1");
        co_await Inner();
        note("outer2");
    }
    Sequence Failing() {
        note("f1");
        co_await wait(0.1f);
        throw LookupError("flourInd");
    }
    Sequence ZeroWait() {
        note("z1");
        co_await wait(0);
        note("z2");
    }
    void runTwoWaits() { start(TwoWaits(), "TwoWaitsAction"); }
    void runOuter() { start(Outer(), "OuterAction"); }
    void runFailing() { start(Failing(), "FailingAction"); }
    void runZero() { start(ZeroWait(), "ZeroAction"); }
    // The macro takes no name, and the log then shows Failing, where runFailing() gives
    // FailingAction.
    void runFailingByItsOwnName() { PK_START(Failing()); }
    void later() { invoke("Ping", 0.5f); }
    void missing() { invoke("Pong", 0.25f); }
    void Ping() { note("ping"); }
};

class Sequences : public EngineFixture {
protected:
    // `clock` and `out` have to be set before a sequence runs, because note() dereferences both.
    Sequences() {
        ScriptRegistry::shared().add<Steps>("Steps").method("Ping", &Steps::Ping);
        SceneObject& o = scene().create("kitchen");
        steps = &o.add<Steps>();
        steps->clock = &engine.clock();
        steps->out = &seen;
        frames(1); // start the script
    }
    // Points into the scene's object, so it must not be used once a test has destroyed "kitchen".
    Steps* steps;
    std::vector<std::string> seen;
};

TEST_F(Sequences, RunAtOnceToFirstWaitAndResumeWhenTimePassed) {
    steps->runTwoWaits(); // during frame 1's aftermath: "a" now
    frames(29);
    EXPECT_EQ(seen, (std::vector<std::string>{"a@1"}));
    frames(1); // frame 31: 0.5 s after the start at 1/60 s
    EXPECT_EQ(seen.back(), "b@31");
    frames(15);
    EXPECT_EQ(seen.back(), "c@46");
}

TEST_F(Sequences, WaitsFollowTheTimeScale) {
    engine.setTimeScale(2);
    steps->runTwoWaits();
    // At double speed 15 frames give 15/60 * 2 = 0.5 s of game time.
    frames(15);
    EXPECT_EQ(seen.back(), "b@16");
}

TEST_F(Sequences, AwaitedSequenceRunsToItsEndInside) {
    steps->runOuter();
    EXPECT_EQ(seen, (std::vector<std::string>{"outer1@1", "inner1@1"}));
    // 0.1 s is 6 frames, so both resume at frame 7: the outer sequence continues in the frame its
    // inner one ends.
    frames(6);
    EXPECT_EQ(seen, (std::vector<std::string>{"outer1@1", "inner1@1", "inner2@7", "outer2@7"}));
}

TEST_F(Sequences, ErrorEndsThatSequenceOnlyAndIsLogged) {
    steps->runFailing();
    steps->runTwoWaits();
    // Ends at frame 41, after the throw and after "b" at 31 but before "c" at 46, which leaves one
    // sequence waiting.
    frames(40);
    EXPECT_TRUE(logs.has("error in Steps.FailingAction: no active object named 'flourInd'"));
    EXPECT_EQ(seen.back(), "b@31");
    EXPECT_EQ(scene().scheduler().sequenceCount(), 1u);
}

TEST_F(Sequences, ASequenceStartedByItsFunctionIsLoggedUnderThatFunctionsName) {
    steps->runFailingByItsOwnName();
    frames(10);
    EXPECT_TRUE(logs.has("error in Steps.Failing: no active object named 'flourInd'"));
}

TEST_F(Sequences, ZeroWaitResumesNextFrame) {
    steps->runZero();
    EXPECT_EQ(seen, (std::vector<std::string>{"z1@1"}));
    frames(1);
    EXPECT_EQ(seen.back(), "z2@2");
}

TEST_F(Sequences, DieWithTheirScriptAndObject) {
    steps->runTwoWaits();
    steps->later();
    // Without the destroy, the 60 frames below would be enough for "b", "c" and "ping" to appear.
    scene().find("kitchen").destroy();
    frames(60);
    EXPECT_EQ(seen.size(), 0u + 1); // only "a", nothing after the destroy
    EXPECT_EQ(scene().scheduler().sequenceCount(), 0u);
    EXPECT_EQ(scene().scheduler().pendingCalls(), 0u);
}

TEST_F(Sequences, DelayedCallByNameRunsWhenDue) {
    steps->later();
    frames(29);
    EXPECT_TRUE(seen.empty());
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"ping@31"}));
}

// The name is looked up when the call is due: a method the script does not have
// is an error then, logged under the script, and the calls after it still run.
TEST_F(Sequences, DelayedCallToAMissingMethodIsLoggedWhenDue) {
    steps->missing();
    steps->later();
    // The missing call is due after 15 frames, so nothing may be logged yet; the next 20 frames
    // cover both calls.
    frames(14);
    EXPECT_FALSE(logs.has("Pong"));
    frames(20);
    EXPECT_TRUE(logs.has("error in Steps.Pong: no method named 'Pong'"));
    EXPECT_EQ(seen, (std::vector<std::string>{"ping@31"}));
    EXPECT_EQ(scene().scheduler().pendingCalls(), 0u);
}

TEST(Clock, CapsLongFramesAndScalesTime) {
    Clock c;
    c.setTimeScale(2);
    // The 5 s step is cut to 1/3 s first and scaled afterwards, which gives 2/3.
    c.advance(5.0f);
    EXPECT_FLOAT_EQ(c.realDelta(), 1.0f / 3);
    EXPECT_FLOAT_EQ(c.delta(), 2.0f / 3);
    c.setPaused(true);
    c.advance(0.1f);
    EXPECT_FLOAT_EQ(c.delta(), 0);
}

} // namespace
} // namespace pk
