// Sections: A customer and its clips; Loop steps

#include "../Fixture.h"

#include "engine/anim/Animators.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Script.h"
#include "engine/time/LoopSteps.h"
#include "engine/tween/TweenRunner.h"

#include <cmath>
#include <stdexcept>

namespace pk {
namespace {

using test::EngineFixture;
using Property = Animator::Property;

constexpr float kFrame = 1.0f / 60;

/// Counts the animation events it receives; "Trip" fails like a broken handler.
struct EventProbe : Script {
    // Tests set this back to 0 between runs, so it counts the calls of one run only.
    int steps = 0;
    void Step() { ++steps; }
    void Trip() { throw std::runtime_error("no object named 'banana'"); }
};

// Fills the numeric keys only; a track that switches pictures fills its images list by hand
// instead.
Animator::Track track(std::string target, Property p, std::vector<Animator::Key> keys) {
    Animator::Track t;
    t.target = std::move(target);
    t.property = p;
    t.keys = std::move(keys);
    return t;
}

Animator::State state(std::string name, float length, bool loop,
                      std::vector<Animator::Track> tracks = {}) {
    Animator::State s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    s.tracks = std::move(tracks);
    return s;
}

// An empty from matches whatever state is current. The transition holds while the named parameter
// equals value, so passing false makes the way back.
Animator::Transition when(std::string from, std::string to, std::string parameter,
                          bool value = true) {
    Animator::Transition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.parameter = std::move(parameter);
    t.value = value;
    return t;
}

// --- A customer and its clips ---

/// A customer: "Body" with "head", and "mouth" under the head.
class Animators : public EngineFixture {
protected:
    // The body member is created by its own initializer before this constructor runs, so head can
    // be parented to it here. The probe's methods are registered under names because the clips'
    // events refer to them by name.
    Animators() {
        ScriptRegistry::shared()
            .add<EventProbe>("AnimEventProbe")
            .method("Step", &EventProbe::Step)
            .method("Trip", &EventProbe::Trip);
        head = &scene().create("head", &body);
        mouth = &scene().create("mouth", head);
        mouth->sprite = Sprite{};
        // This picture is the rest image that a clip must give back once no track sets it any
        // more.
        mouth->sprite->image = "art/cat/mouthSmile.svg";
        body.animator = Animator{};
        anim().parameters = {{"isSad", false}, {"isWalking", false}};
    }
    Animator& anim() { return *body.animator; }
    // Steps the animators directly, without engine frames or the game clock. The step count is
    // rounded because seconds / dt can fall just short of a whole number, and plain truncation
    // would then lose a step.
    void advance(float seconds, float dt = kFrame) {
        for (int i = 0; i < int(std::lround(seconds / dt)); ++i)
            advanceAnimators(scene(), dt);
    }
    SceneObject& body = scene().create("Body");
    SceneObject* head = nullptr;
    SceneObject* mouth = nullptr;
};

TEST_F(Animators, KeyframesGiveStraightLinesHeldAtBothEnds) {
    anim().states = {
        state("nod", 2, false, {track("head", Property::Y, {{0.5f, 1}, {1.0f, 3}, {1.5f, 2}})})};
    anim().current = "nod";
    struct Case {
        float time, y;
    };
    // The times before the first key (0.25) and after the last (1.9) hold the end values 1 and 2.
    // Between keys the value is a straight line: 0.75 is halfway from 1 to 3, so 2, and 1.25 is
    // halfway from 3 to 2, so 2.5.
    const Case cases[] = {{0.25f, 1}, {0.75f, 2}, {1.0f, 3}, {1.25f, 2.5f}, {1.9f, 2}};
    float now = 0;
    for (const Case& c : cases) {
        // The table lists times from the start of the clip, so each step advances by the
        // difference from the row before; the rows have to stay in rising order.
        advanceAnimators(scene(), c.time - now);
        now = c.time;
        EXPECT_NEAR(head->localPosition().y, c.y, 1e-4f) << "at " << c.time;
    }
}

TEST_F(Animators, LoopingClipStartsOverAtItsEnd) {
    // The empty target path means the animated object itself, so this track scales body.
    anim().states = {state("bob", 1, true, {track("", Property::ScaleY, {{0, 1}, {1, 2}})})};
    anim().current = "bob";
    advanceAnimators(scene(), 0.25f);
    advanceAnimators(scene(), 1.0f); // 1.25 s: a quarter into the second pass
    EXPECT_NEAR(body.localScale().y, 1.25f, 1e-4f);
}

TEST_F(Animators, BoolParameterMovesToTheStateAndBack) {
    anim().states = {state("idle", 1, true), state("sad", 1, true)};
    anim().transitions = {when("", "sad", "isSad"), when("sad", "idle", "isSad", false)};
    anim().current = "idle";
    advance(0.1f);
    EXPECT_EQ(anim().current, "idle");
    setAnimatorBool(body, "isSad", true);
    EXPECT_EQ(anim().current, "idle") << "the change comes with the next step";
    advanceAnimators(scene(), kFrame);
    EXPECT_EQ(anim().current, "sad");
    advance(0.5f);
    EXPECT_EQ(anim().current, "sad") << "an any-state transition must not restart its own state";
    // Half a second passed since the change. A state restarted in each step because isSad still
    // holds would show a time near 0.
    EXPECT_GT(anim().stateTime, 0.4f);
    setAnimatorBool(body, "isSad", false);
    advanceAnimators(scene(), kFrame);
    EXPECT_EQ(anim().current, "idle");
}

TEST_F(Animators, FirstTransitionThatHoldsWins) {
    anim().states = {state("idle", 1, true), state("walk", 1, true), state("sad", 1, true)};
    // Both conditions hold in the same step, and the order of this list decides. The parameters
    // are set in the opposite order below, so the order of setting can't be what picks sad.
    anim().transitions = {when("idle", "sad", "isSad"), when("idle", "walk", "isWalking")};
    anim().current = "idle";
    setAnimatorBool(body, "isWalking", true);
    setAnimatorBool(body, "isSad", true);
    advanceAnimators(scene(), kFrame);
    EXPECT_EQ(anim().current, "sad");
}

TEST_F(Animators, OnceClipMovesOnOnlyAfterItsEnd) {
    anim().states = {state("eat", 0.5f, false), state("idle", 1, true)};
    Animator::Transition done;
    done.from = "eat";
    done.to = "idle";
    // With no parameter named, the end of the clip is the only condition: at 0.4 s of a 0.5 s clip
    // it doesn't hold yet, at 0.6 s it does.
    done.atEnd = true;
    anim().transitions = {done};
    anim().current = "eat";
    advance(0.4f);
    EXPECT_EQ(anim().current, "eat");
    advance(0.2f);
    EXPECT_EQ(anim().current, "idle");
}

TEST_F(Animators, ChangeCrossFadesFromWhatIsShown) {
    anim().states = {state("idle", 1, true, {track("head", Property::X, {{0, 0}})}),
                     state("walk", 1, true, {track("head", Property::X, {{0, 2}})})};
    anim().transitions = {when("", "walk", "isWalking")};
    anim().current = "idle";
    anim().crossFade = 0.15f;
    // Shows idle for one step first, so the fade has a pose at x = 0 to start from.
    advanceAnimators(scene(), kFrame);
    ASSERT_FLOAT_EQ(head->localPosition().x, 0);
    setAnimatorBool(body, "isWalking", true);
    // This one step both changes the state and spends its 0.075 s on the fade. Half of 0.15 s is
    // half the way from 0 to 2, so x is 1; the next step completes it.
    advanceAnimators(scene(), 0.075f); // half the fade
    EXPECT_NEAR(head->localPosition().x, 1, 1e-4f);
    advanceAnimators(scene(), 0.075f);
    EXPECT_NEAR(head->localPosition().x, 2, 1e-4f);
}

TEST_F(Animators, PropertyTheNewStateLeavesAloneGoesBackToItsRest) {
    Animator::Track face;
    face.target = "head/mouth";
    face.property = Property::Image;
    face.images = {{0, "art/cat/mouthSad.svg"}};
    Animator::State sad = state("sad", 1, true);
    sad.tracks = {face, track("head", Property::RotationZ, {{0, -20}})};
    anim().states = {state("idle", 1, true), sad};
    anim().transitions = {when("", "sad", "isSad"), when("sad", "idle", "isSad", false)};
    anim().current = "idle";
    // Without a fade the new pose is there at once, so the angles can be checked without a blend
    // in them.
    anim().crossFade = 0;
    setAnimatorBool(body, "isSad", true);
    advance(0.2f);
    EXPECT_EQ(mouth->sprite->image, "art/cat/mouthSad.svg");
    // An angle of -20 reads back as 340, since -20 + 360 = 340.
    EXPECT_NEAR(head->localEuler().z, 340, 1e-3f);
    setAnimatorBool(body, "isSad", false);
    advance(0.1f);
    // The idle state has no tracks at all, so the smile and the angle 0 can only come from the
    // rest values remembered before the sad clip changed them.
    EXPECT_EQ(mouth->sprite->image, "art/cat/mouthSmile.svg");
    EXPECT_NEAR(head->localEuler().z, 0, 1e-3f);
}

TEST_F(Animators, TiltAboutZKeepsTheTurnAScriptGave) {
    anim().states = {state("fall", 1, false, {track("", Property::RotationZ, {{0, 0}, {1, 90}})})};
    anim().current = "fall";
    // The clip has a track for z alone. If the animator wrote a whole rotation, the turn of 180
    // about y would be lost; instead it stays while z reaches 45, half of 90.
    body.setLocalEuler({0, 180, 0}); // the customer turned to walk out
    advanceAnimators(scene(), 0.5f);
    Vec3 e = body.localEuler();
    EXPECT_NEAR(e.y, 180, 1e-3f);
    EXPECT_NEAR(e.z, 45, 1e-3f);
}

TEST_F(Animators, EventsAreCalledOncePerPassOfTheClip) {
    EventProbe& probe = body.add<EventProbe>();
    Animator::State walk = state("walk", 0.5f, true);
    walk.events = {{0.25f, "Step"}};
    Animator::State fall = state("fall", 0.5f, false);
    // These events sit on the very first and the very last moment of the clip, where a comparison
    // with the wrong bound would drop one or call it twice.
    fall.events = {{0.0f, "Step"}, {0.5f, "Step"}};
    anim().states = {walk, fall};
    anim().transitions = {when("", "fall", "isSad")};
    anim().current = "walk";
    struct Case {
        const char* what;
        float dt;
    };
    // Two seconds of a 0.5 s clip are 4 passes with one event each. In small frames a pass takes
    // many steps; with 1 s frames a single step covers two passes and must call the event for
    // both.
    const Case steps[] = {{"small frames", kFrame}, {"one long frame", 1.0f}};
    for (const Case& c : steps) {
        probe.steps = 0;
        anim().started = false; // from the top again
        advance(2.0f, c.dt);
        EXPECT_EQ(probe.steps, 4) << c.what;
    }
    probe.steps = 0;
    setAnimatorBool(body, "isSad", true);
    advance(3.0f);
    // Three seconds are far longer than the clip, so an event repeated while the last pose is held
    // would push the count above 2.
    EXPECT_EQ(probe.steps, 2) << "a clip that plays once calls each event once";
}

// A clip far too short for its frames (built in code; the loader refuses such
// lengths) still returns each frame, with a bounded number of calls.
TEST_F(Animators, TinyLoopingClipNeverStallsTheFrame) {
    EventProbe& probe = body.add<EventProbe>();
    // One second holds about a million passes of the first length and about 1e38 of the second, so
    // calling the event for each pass would never finish the frame.
    for (float length : {1e-6f, 1e-38f}) {
        SCOPED_TRACE(length);
        Animator::State blink = state("blink", length, true);
        blink.events = {{0.0f, "Step"}};
        anim().states = {blink};
        anim().current = "blink";
        anim().started = false;
        probe.steps = 0;
        advance(10.0f, 1.0f);
        EXPECT_LE(probe.steps, 10 * 17); // at most 17 passes a frame
    }
}

TEST_F(Animators, FailingEventIsLoggedAndTheAnimationGoesOn) {
    body.add<EventProbe>();
    // At 0.3 s the line from 0 to 1 over 0.5 s stands at 0.6. The handler threw at 0.1 s, so
    // reaching that value shows the later steps still ran.
    Animator::State s = state("cheer", 0.5f, true, {track("", Property::X, {{0, 0}, {0.5f, 1}})});
    s.events = {{0.1f, "Trip"}};
    anim().states = {s};
    anim().current = "cheer";
    advance(0.3f);
    EXPECT_TRUE(logs.has("error in AnimEventProbe.Trip: no object named 'banana'"));
    EXPECT_NEAR(body.localPosition().x, 0.6f, 0.02f);
}

TEST_F(Animators, MissingChildIsReportedOnceAndTheRestStillMoves) {
    // The track with the missing target comes first, so giving up at it would leave the head
    // unmoved.
    anim().states = {state(
        "idle", 1, true,
        {track("tail", Property::RotationZ, {{0, 10}}), track("head", Property::Y, {{0, 0.5f}})})};
    anim().current = "idle";
    advance(0.5f);
    EXPECT_NEAR(head->localPosition().y, 0.5f, 1e-4f);
    // The half second is 30 steps, each of which meets the missing child again, yet the log may
    // mention it once only.
    int said = 0;
    for (auto& l : logs.lines)
        said += l.find("no child 'tail'") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST_F(Animators, UnknownParameterIsAnErrorNamingIt) {
    try {
        setAnimatorBool(body, "isSadd", true);
        FAIL();
    } catch (const MissingPartError& e) {
        EXPECT_STREQ(e.what(), "'Body' has no animator parameter 'isSadd'");
    }
    // The head has no animator at all, which raises the same type of error as a parameter the
    // animator doesn't know.
    EXPECT_THROW(setAnimatorBool(*head, "isSad", true), MissingPartError);
    EXPECT_FALSE(animatorBool(body, "isSad"));
}

TEST_F(Animators, SwitchedOffAnimatorHoldsStill) {
    anim().states = {state("idle", 1, true, {track("", Property::X, {{0, 0}, {1, 1}})})};
    anim().current = "idle";
    advance(0.5f);
    anim().enabled = false;
    advance(0.3f);
    EXPECT_NEAR(body.localPosition().x, 0.5f, 1e-3f);
    // Switches the animator back on so that the second wait tests the inactive object alone.
    // Without this the x of 0.5 would hold for the first reason again.
    anim().enabled = true;
    body.setActive(false);
    advance(0.3f);
    EXPECT_NEAR(body.localPosition().x, 0.5f, 1e-3f);
}

TEST(ChildAtPath, FollowsNamesBelowTheObject) {
    Clock clock;
    Scene scene("Paths", clock);
    SceneObject& body = scene.create("Body");
    SceneObject& head = scene.create("head", &body);
    SceneObject& eye = scene.create("eye", &head);
    EXPECT_EQ(childAtPath(body, ""), &body);
    EXPECT_EQ(childAtPath(body, "head/eye"), &eye);
    EXPECT_EQ(childAtPath(body, "eye"), nullptr) << "only direct paths, no search";
    EXPECT_EQ(childAtPath(body, "head/ear"), nullptr);
}

} // namespace
} // namespace pk

namespace pk {
namespace {

// --- Loop steps ---

// Everything that loops for ever (a clip, a tween) takes its poses on the game
// clock's loop steps, all in the same frames, so the frames between have
// nothing to draw; a motion that plays once still moves in every frame.
TEST_F(Animators, LoopingMotionsChangeTogetherOnTheClocksLoopStepsAndOthersEveryFrame) {
    anim().states = {state("bob", 0.7f, true, {track("", Property::ScaleY, {{0, 1}, {0.7f, 2}})})};
    anim().current = "bob";
    SceneObject& flag = scene().create("flag");
    SceneObject& cart = scene().create("cart");
    // A loop step spans 4 of these frames, as 240 frames make 60 steps, so after 7 frames the
    // tween is requested between two steps and has to fall in with the clock's steps, not count
    // from its own start.
    frames(7, 1.0f / 120); // the tween starts off the clock's steps
    TweenRequest wave;
    wave.y = 3;
    wave.time = 0.45f;
    wave.loop = LoopType::PingPong;
    scene().tweens().request(flag, TweenKind::Scale, wave);
    TweenRequest roll;
    roll.x = 50;
    // Five seconds outlast the whole test, so the roll is still moving in its last frame and can
    // change in every one of them.
    roll.time = 5;
    roll.ease = Ease::Linear;
    scene().tweens().request(cart, TweenKind::Move, roll);
    frames(2, 1.0f / 120);

    struct Seen {
        float bob, wave, roll;
    } last{body.localScale().y, flag.localScale().y, cart.localPosition().x};
    int steps = 0, bobs = 0, waves = 0, rolls = 0, frameCount = 240;
    for (int i = 0; i < frameCount; ++i) {
        const double before = loopStep(engine.clock().now());
        frames(1, 1.0f / 120);
        // Compares the step before and after the frame, so a frame counts as stepped only when the
        // clock crossed into a new step during it.
        const bool stepped = loopStep(engine.clock().now()) != before;
        const Seen now{body.localScale().y, flag.localScale().y, cart.localPosition().x};
        const bool bob = now.bob != last.bob, waved = now.wave != last.wave;
        EXPECT_TRUE(stepped || (!bob && !waved)) << "frame " << i << ": between two steps";
        steps += stepped;
        bobs += bob;
        waves += waved;
        rolls += now.roll != last.roll;
        last = now;
    }
    EXPECT_EQ(steps, 60) << "two seconds at 120 frames a second";
    EXPECT_GE(bobs, steps - 2);
    EXPECT_GE(waves, steps - 2);
    EXPECT_EQ(rolls, frameCount) << "a motion that ends moves in every frame";
    // Never more than a step behind the clock: the bob at 2.075 s of its clip.
    const double clip = std::fmod(engine.clock().now(), 0.7);
    // The clock has run 7 + 2 + 240 = 249 frames, or 2.075 s, which is 0.675 s into the third
    // extra pass's clip time and a scale of about 1.96. The pose may lag by one step of 1/30 s,
    // which is 1/30/0.7 or about 0.048 in scale; the rest of the tolerance is for rounding.
    EXPECT_NEAR(body.localScale().y, 1 + clip / 0.7, 1.0 / 30 / 0.7 + 1e-3);
}

} // namespace
} // namespace pk
