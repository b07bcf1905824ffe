/*
 * Checks the step from named arguments to a typed TweenRequest, and what the runner does with the
 * result. Names and values are read first, and an error there is thrown before anything starts; a
 * request built directly in code skips that step. Completion is checked by counting calls after
 * the clock has been stepped past the end.
 */
#include "TweenFixture.h"

#include "engine/tween/TweenByName.h"

#include <string>
#include <vector>

namespace pk {
namespace {

using test::TweenFixture;

class TweensByName : public TweenFixture {};

TEST_F(TweensByName, AMisspelledOrUnknownNameIsAnErrorThatSaysWhich) {
    struct Case {
        const char* what;
        TweenArgs args;
        std::string message;
    };
    const std::vector<Case> cases{
        {"misspelled key", {{"x", 1.0f}, {"tiem", 2.0f}}, "unknown tween argument 'tiem'"},
        {"unknown easing",
         {{"x", 1.0f}, {"easetype", "easeOutBonce"}},
         "unknown easing 'easeOutBonce'"},
        {"empty easing", {{"x", 1.0f}, {"easetype", ""}}, "unknown easing ''"},
        {"unknown loop", {{"x", 1.0f}, {"looptype", "pingPang"}}, "unknown loop type 'pingPang'"},
        {"time as text", {{"time", "soon"}}, "tween argument 'time' must be a number"},
        {"flag as text", {{"islocal", "yes"}}, "tween argument 'islocal' must be true or false"},
    };
    // Each case reuses object a, which works only because a failed request leaves no tween behind
    // for the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            request(a, TweenKind::Move, c.args);
            // Reached only if the request did not throw; without it a case that raises no error
            // would pass.
            ADD_FAILURE() << "no error";
        } catch (const TweenNameError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_FALSE(tweens.running(a, TweenKind::Move)); // nothing half-started
    }
}

TEST_F(TweensByName, NamesIgnoreCaseAndReadIntoTheTypedRequest) {
    TweenArgs args{{"X", 2.0f},     {"IsLocal", 1.0f},          {"Time", 3.0f},
                   {"Delay", 0.5f}, {"EaseType", "EASEINQUAD"}, {"LoopType", "PingPong"}};
    TweenRequest r = readTweenRequest(args, a);
    EXPECT_EQ(r.x, 2.0f);
    // An axis that was not given stays empty, which differs from 0: the tween leaves such an axis
    // alone.
    EXPECT_EQ(r.y, std::nullopt);
    EXPECT_TRUE(r.local);
    EXPECT_EQ(r.time, 3.0f);
    EXPECT_EQ(r.delay, 0.5f);
    EXPECT_EQ(r.ease, Ease::EaseInQuad);
    EXPECT_EQ(r.loop, LoopType::PingPong);
    EXPECT_FALSE(r.onComplete);
    // Reading the same arguments twice must give equal requests.
    EXPECT_TRUE(sameRequest(r, readTweenRequest(args, a)));
}

TEST_F(TweensByName, ACompletionNamedForAnotherObjectGoesToThatObject) {
    auto& probe = b.add<test::CompletionProbe>();
    request(a, TweenKind::Move, {{"x", 1.0f}, {"oncomplete", "Done"}, {"oncompletetarget", &b}});
    // No time is given, so the move lasts one second; the extra 0.1 s makes sure it has ended.
    run(1.1f);
    EXPECT_EQ(probe.done, 1);
}

TEST_F(TweensByName, TypedRequestsNeedNoNames) {
    int done = 0;
    TweenRequest r{.x = 4.0f, .time = 0.5f, .ease = Ease::Linear};
    r.onComplete = [&done] { ++done; };
    tweens.request(a, TweenKind::Move, std::move(r));
    run(0.25f);
    EXPECT_NEAR(a.localPosition().x, 2, 1e-3f);
    // 15 frames ran before and 18 run now, past the 30 that the move needs, so the end value is
    // exact and the completion has come once.
    run(0.3f);
    EXPECT_EQ(a.localPosition().x, 4);
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace pk
