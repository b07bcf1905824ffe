// Sections: The mixer and the pouring; Rolling the dough; Cutting with the moulds

#include "KitchenFixture.h"

#include "core/VoiceLines.h"
#include "effects/Flips.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace pk {
namespace {

// Drives the kitchen script through mixing, pouring, rolling and mould cutting, and checks the
// scene after the steps. Three fixtures build on one another: the first brings the bowl under the
// mixer, the second lays a poured dough on the board, the third adds a flat dough and the first
// mould. A test calls one step of the script, then runs frames until the object for the next step
// gets its drag component. Steps share GameManager's doughType, which goes from circular to kitty,
// heart and star and selects what pouring and rolling do. Tests that skip earlier steps set the
// flags and objects those steps would have left.
constexpr float kEps = 1e-3f;

// --- The mixer and the pouring ---
// The bowl stands under the mixer and the mixer's button is awake, as the
// dough's ingredients leave them.
class Mixing : public test::KitchenFixture {
protected:
    // Runs the real bowl step instead of placing the bowl by hand, so the layers already have
    // their orders under the mixer. The cheer count is read last because that step cheers once
    // itself; tests then count from here.
    Mixing() {
        buildDough();
        frames(1);
        kitchen->DoughBowl();
        framesUntil([&] { return enabled("mixerOnBtn"); });
        cheersBefore = GameManager::Instance().soundCount;
    }
    static std::string mixture(int n) { return "doughMixture" + std::to_string(n); }
    float alpha(const std::string& name) { return find(name).sprite->color.a; }
    bool visible(const std::string& name) { return find(name).sprite->visible; }
    // Looks for the flipping component, not the sprite's flipX, which is false half the time even
    // while a layer turns.
    bool flipping(const std::string& name) { return find(name).get<FlipX>() != nullptr; }
    // The bowl is not draggable after the constructor, so its drag component appearing marks the
    // end of mixing.
    bool mixed() { return offered("doughBowl"); }
    bool ended() { return offered("tomato"); } ///< the dough is finished: the cutting begins

    int cheersBefore = 0;
};

// The flag decides whether the press belongs to the sauce or the dough. No frame is run after the
// press, so sound, squash, disabled button and hidden hint must all happen inside the call itself.
TEST_F(Mixing, ThePressFeedbackIsTheSameForTheDoughAndForTheSauce) {
    for (const bool afterVegetables : {true, false}) {
        SCOPED_TRACE(afterVegetables);
        GameManager::Instance().capsicumCuttingDone = afterVegetables;
        // Undoes what the previous press changed; without this the second round would pass on the
        // first round's leftovers.
        find("mixerOnBtn").button->enabled = true;
        find("mixerBtnInd").sprite->visible = true;
        find("mixerOnBtn").setLocalScale({1, 1, 0});

        kitchen->MixerOn();

        EXPECT_TRUE(playing("machineBtn_s"));
        EXPECT_FALSE(enabled("mixerOnBtn"));
        EXPECT_NEAR(find("mixerOnBtn").localScale().x, 1, kEps);
        EXPECT_NEAR(find("mixerOnBtn").localScale().y, 0.75f, kEps);
        EXPECT_FALSE(visible("mixerBtnInd"));
    }
}

TEST_F(Mixing, TheSauceButtonTurnsNothingInTheDoughBowl) {
    GameManager::Instance().capsicumCuttingDone = true;
    kitchen->MixerOn();
    // In the dough's case the layers are flipping after one frame, so two frames are enough to
    // show that the sauce's press starts nothing here.
    frames(2);
    for (const char* layer : kBowlLayers)
        EXPECT_FALSE(flipping(layer)) << layer;
    EXPECT_FALSE(GameManager::Instance().mixingDone);
    EXPECT_FALSE(mixed());
}

TEST_F(Mixing, TheBowlsContentsTurnWhileItsFrontRimStaysStill) {
    kitchen->MixerOn();
    frames(1);
    // One comparison covers both cases: the name test gives false for the front rim and true for
    // the other layers, and flipping must match it.
    for (const char* layer : kBowlLayers)
        EXPECT_EQ(flipping(layer), std::string(layer) != "doughBowlFront") << layer;
    EXPECT_TRUE(playing("machine1_s"));
    EXPECT_TRUE(playing("machine2_s"));
}

TEST_F(Mixing, EachPictureComesInBeforeTheOneBeforeItGoesAndNoAlphaLeavesZeroToOne) {
    // The frame in which each picture first reaches 1 and, after that, 0.
    int in[8] = {}, out[8] = {};
    kitchen->MixerOn();
    for (int frame = 1; frame < 5000 && !mixed(); ++frame) {
        frames(1);
        for (int n = 1; n <= 7; ++n) {
            const float a = alpha(mixture(n));
            ASSERT_GE(a, 0) << mixture(n);
            ASSERT_LE(a, 1) << mixture(n);
            // Picture 1 is opaque from the start and has no arrival to record.
            if (n > 1 && !in[n] && a >= 1) in[n] = frame;
            // Pictures 2 to 7 begin at alpha 0, so without the check on their arrival they would
            // be recorded as gone in the first frame.
            if ((n == 1 || in[n]) && !out[n] && a <= 0) out[n] = frame;
        }
    }
    ASSERT_TRUE(mixed());
    for (int n = 2; n <= 7; ++n) {
        SCOPED_TRACE(n);
        // Picture 3 must be opaque before picture 2 is clear, or the bowl would show through
        // between them. A picture that never went leaves 0 in out and fails here too.
        EXPECT_LT(in[n], out[n - 1]);
        if (n > 2) {
            // With n = 3, picture 1 must be clear before picture 3 is opaque, so the fades do not
            // pile up over more than one step.
            EXPECT_LT(out[n - 2], in[n]);
        }
    }
    EXPECT_EQ(out[7], 0); // the last picture stays
    EXPECT_FLOAT_EQ(alpha(mixture(7)), 1);
}

TEST_F(Mixing, AMixedDoughStopsTheMixerAndOffersTheBowlBesideTheBoardAfterTwoCheers) {
    kitchen->MixerOn();
    ASSERT_TRUE(framesUntil([&] { return mixed(); }, 5000));

    EXPECT_FALSE(playing("machine1_s"));
    EXPECT_FALSE(playing("machine2_s"));
    for (const char* layer : kBowlLayers) {
        EXPECT_FALSE(flipping(layer)) << layer;
        // Taking the flipping component away in mid-turn could leave a layer mirrored, so the
        // sprite's own flag is checked as well.
        EXPECT_FALSE(find(layer).sprite->flipX) << layer;
    }
    for (int n = 1; n <= 6; ++n)
        EXPECT_FLOAT_EQ(alpha(mixture(n)), 0) << n;
    const Quat r = find("beater").localRotation();
    // w is the cosine of half the angle, and a quaternion and its negative are the same rotation,
    // so both 1 and -1 mean no turn.
    EXPECT_NEAR(std::abs(r.w), 1, kEps); // back to no turn at all
    // The press squashed the button to 0.75; it springs back but stays disabled.
    EXPECT_NEAR(find("mixerOnBtn").localScale().y, 1, kEps);
    EXPECT_FALSE(enabled("mixerOnBtn"));

    EXPECT_NEAR(at("doughBowl").x, -2.6f, kEps);
    EXPECT_NEAR(at("doughBowl").y, -1.5f, kEps);
    EXPECT_NEAR(find("doughBowl").localScale().x, 1, kEps);
    const GameManager& gm = GameManager::Instance();
    EXPECT_TRUE(gm.mixingDone);
    EXPECT_EQ(gm.doughType, "circular");
    // Advancing a copy with the game's own function gives the expected count without assuming that
    // a cheer simply adds one.
    int twoCheersOn = cheersBefore; // the voice rotation advances by two
    nextVoiceLine(twoCheersOn);
    nextVoiceLine(twoCheersOn);
    EXPECT_EQ(gm.soundCount, twoCheersOn);

    EXPECT_TRUE(offered("doughBowl"));
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(Mixing, EachPouringLeavesLessDoughInTheBowlAndBringsTheRollingPin) {
    struct Pass {
        const char* doughType;
        float x, y, scale; // the dough left in the bowl, local to it
    };
    // The dough left shrinks by 0.15 with each pouring, from 0.85 down to 0.4, and sinks slightly
    // in the last two.
    const Pass passes[] = {
        {"circular", 0, 0, 0.85f},
        {"kitty", 0, 0, 0.7f},
        {"heart", 0, -0.03f, 0.55f},
        {"star", 0, -0.05f, 0.4f},
    };
    GameManager& gm = GameManager::Instance();
    // The mixer is not run here, so its flag is set by hand.
    gm.mixingDone = true;
    for (const Pass& p : passes) {
        SCOPED_TRACE(p.doughType);
        gm.doughType = p.doughType;
        // All passes share one scene, so what a pouring changes is put back first. The drop hint
        // is set to full size so that its drop to 0 below proves something.
        find("nextBtn").sprite->visible = false;
        find("doughPiece1").sprite->visible = false;
        find("doughPiece1").setLocalScale({0, 0, 0});
        find("doughBowlInd1").setLocalScale({1, 1, 1});
        find("rollingPin").setLocalPosition({9.32f, -0.8f, 0});
        const int cheers = gm.soundCount;

        kitchen->PouringDough();
        EXPECT_FLOAT_EQ(find("doughBowlInd1").localScale().x, 0);
        ASSERT_TRUE(framesUntil([&] { return offered("rollingPin"); }, 5000));

        const SceneObject& left = find("doughMixture7");
        EXPECT_NEAR(left.localScale().x, p.scale, kEps);
        EXPECT_NEAR(left.localPosition().x, p.x, kEps);
        EXPECT_NEAR(left.localPosition().y, p.y, kEps);
        EXPECT_NEAR(left.localEuler().z, 0, kEps);
        EXPECT_NEAR(at("doughBowl").x, -2.6f, kEps);
        EXPECT_NEAR(at("doughBowl").y, -1.5f, kEps);
        EXPECT_NEAR(find("doughBowl").localEuler().z, 0, kEps);
        // Consecutive orders keep the dough between the bowl and its front rim.
        EXPECT_EQ(find("doughBowl").sprite->order, 41);
        EXPECT_EQ(left.sprite->order, 42);
        EXPECT_EQ(find("doughBowlFront").sprite->order, 43);
        EXPECT_TRUE(visible("doughPiece1"));
        EXPECT_NEAR(find("doughPiece1").localScale().x, 1, kEps);
        EXPECT_NEAR(at("rollingPin").x, 2.32f, kEps);
        EXPECT_NEAR(at("rollingPin").y, -0.8f, kEps);
        int oneCheerOn = cheers;
        nextVoiceLine(oneCheerOn);
        EXPECT_EQ(gm.soundCount, oneCheerOn);
        // framesUntil tests its condition before running a frame, so a drag component left on the
        // pin would end the next wait at once.
        find("rollingPin")
            .remove(*find("rollingPin").getByType("mopcDrag")); // the next pass offers it again
        frames(1);
    }
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(Mixing, ABowlDroppedWithNoDoughBeingShapedPoursNothing) {
    GameManager::Instance().mixingDone = true;
    GameManager::Instance().doughType.clear();
    // The throw must come before anything is started: after 600 more frames there is no sound, no
    // poured dough, and the bowl still stands under the mixer.
    EXPECT_THROW(kitchen->PouringDough(), std::logic_error);
    frames(600);
    EXPECT_FALSE(playing("mouseLeave_s"));
    EXPECT_FALSE(visible("doughPiece1"));
    EXPECT_NEAR(at("doughBowl").x, -3.86f, kEps);
    EXPECT_FALSE(ended());
}

} // namespace
} // namespace pk

namespace pk {
namespace {

// --- Rolling the dough ---
// The first dough lies poured on the board and the rolling pin waits beside it.
class Rolling : public Mixing {
protected:
    // Mixing's constructor has already run, so the bowl stays under the mixer; only the board is
    // set as a pouring would leave it.
    Rolling() {
        GameManager::Instance().mixingDone = true;
        find("doughPiece1").sprite->visible = true;
        find("doughPiece1").setLocalScale({1, 1, 1});
        find("rollingPin").setLocalPosition({2.32f, -0.8f, 0});
    }
    bool rolling() { return find("rollingPin").get<FlipY>() != nullptr; }
};

TEST_F(Rolling, TheFirstFlatDoughBecomesTheBaseThatLeavesAndTheBowlIsOfferedAgain) {
    GameManager& gm = GameManager::Instance();
    gm.doughType = "circular";
    const int cheers = gm.soundCount;
    kitchen->FlattenDough();

    // These states pass before the wait ends, when the pin is back and the base is clear again, so
    // they are sampled each frame and latched.
    bool rolledDown = false, fadedWhileWaiting = false, grew = false;
    ASSERT_TRUE(framesUntil(
        [&] {
            const float y = at("rollingPin").y;
            // The pin rests at y -0.8; below -1.5 while flipping means it really travelled over
            // the dough.
            rolledDown |= rolling() && y < -1.5f;
            const SceneObject& base = find("circularDough");
            // The fade starts in the same frame as the scale tween, whose delay it outlasts.
            if (!fadedWhileWaiting && alpha("circularDough") > 0 && alpha("circularDough") < 0.3f)
                fadedWhileWaiting = std::abs(base.localScale().x - 0.8f) < kEps;
            grew |= std::abs(base.localScale().x - 1) < kEps;
            return offered("doughBowl");
        },
        8000));
    EXPECT_TRUE(rolledDown);
    EXPECT_TRUE(fadedWhileWaiting);
    EXPECT_TRUE(grew);

    EXPECT_FALSE(rolling());
    EXPECT_FALSE(find("rollingPin").sprite->flipY);
    EXPECT_FALSE(playing("rolling_s"));
    EXPECT_NEAR(at("rollingPin").x, 2.32f, kEps);
    EXPECT_NEAR(at("rollingPin").y, -0.8f, kEps);
    EXPECT_EQ(find("rollingPin").sprite->order, 50);
    EXPECT_FALSE(visible("doughPiece1"));
    for (int n = 2; n <= 5; ++n)
        EXPECT_FLOAT_EQ(alpha("doughPiece" + std::to_string(n)), 0) << n;
    EXPECT_FLOAT_EQ(alpha("circularDough"), 0);
    // The base has moved away, and once clear it is back at its starting place.
    EXPECT_NEAR(at("circularDough").x, 0, kEps);
    EXPECT_NEAR(at("circularDough").y, 0, kEps);
    EXPECT_EQ(gm.doughType, "kitty");
    int oneCheerOn = cheers;
    nextVoiceLine(oneCheerOn);
    EXPECT_EQ(gm.soundCount, oneCheerOn);
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(Rolling, AShapedDoughStaysFlatOnTheBoardForItsMould) {
    GameManager& gm = GameManager::Instance();
    for (const char* shape : {"kitty", "heart", "star"}) {
        SCOPED_TRACE(shape);
        gm.doughType = shape;
        // The previous shape leaves piece 5 opaque, so the rolled pictures are cleared before the
        // next one.
        for (int n = 2; n <= 5; ++n)
            find("doughPiece" + std::to_string(n)).sprite->color.a = 0;
        const int cheers = gm.soundCount;

        kitchen->FlattenDough();
        ASSERT_TRUE(framesUntil([&] { return offered(std::string(shape) + "Mould"); }, 8000));

        EXPECT_FLOAT_EQ(alpha("doughPiece5"), 1);
        for (int n = 2; n <= 4; ++n)
            EXPECT_FLOAT_EQ(alpha("doughPiece" + std::to_string(n)), 0) << n;
        EXPECT_FLOAT_EQ(alpha("circularDough"), 0);
        EXPECT_FALSE(rolling());
        EXPECT_FALSE(playing("rolling_s"));
        EXPECT_NEAR(at("rollingPin").x, 2.32f, kEps);
        EXPECT_NEAR(at("rollingPin").y, -0.8f, kEps);
        // Rolling moves the type on only for the circular base; for a shape that is left to its
        // mould.
        EXPECT_EQ(gm.doughType, shape);
        int oneCheerOn = cheers;
        nextVoiceLine(oneCheerOn);
        EXPECT_EQ(gm.soundCount, oneCheerOn);
        EXPECT_FALSE(visible("nextBtn"));
    }
    EXPECT_EQ(logs.errors, 0);
}

} // namespace
} // namespace pk

namespace pk {
namespace {

// --- Cutting with the moulds ---
// The dough lies rolled flat on the board for the mould of its shape.
class Moulds : public Rolling {
protected:
    Moulds() {
        find("doughPiece5").sprite->color.a = 1;
        // The same spot where the fixture keeps the heart and star moulds, which wait there at
        // scale 0.
        find("kittyMould").setLocalPosition({0.413f, -1.75f, 0});
    }
};

TEST_F(Moulds, EachMouldCutsItsShapeSendsItAwayAndBringsTheNextMould) {
    using C = CreatingElements;
    struct Cut {
        void (*cut)(C&);
        const char* shape;
        const char* nextMould; // nullptr after the star
        const char* nextType;
        // The star's cut piece starts at x 0.05 in the fixture and must return there, not to 0.
        float pieceX;
    };
    const Cut cuts[] = {
        {[](C& k) { k.KittyMould(); }, "kitty", "heartMould", "heart", 0},
        {[](C& k) { k.HeartMould(); }, "heart", "starMould", "star", 0},
        {[](C& k) { k.StarMould(); }, "star", nullptr, "star", 0.05f},
    };
    GameManager& gm = GameManager::Instance();
    for (const Cut& c : cuts) {
        const std::string shape = c.shape, mould = shape + "Mould", dough = shape + "Dough",
                          piece = shape + "DoughCutPiece";
        SCOPED_TRACE(shape);
        gm.doughType = shape;
        // The previous cut cleared the flat dough and the hint starts hidden, so both are shown
        // again for this mould.
        find("doughPiece5").sprite->color.a = 1;
        find(mould + "Ind").sprite->visible = true;
        const int cheers = gm.soundCount;
        const int pieceOrder = find(piece).sprite->order;

        c.cut(*kitchen);
        EXPECT_FALSE(visible(mould + "Ind"));

        // Starts true and is cleared by a single bad frame; cutShown keeps it from passing when
        // the shape was never seen.
        bool struckAtOnce = true, cutShown = false;
        int liftedOrder = pieceOrder;
        // After kitty and heart the bowl is offered for another pouring; after the star the tomato
        // is offered instead.
        const auto done = [&] { return c.nextMould ? offered("doughBowl") : ended(); };
        ASSERT_TRUE(framesUntil(
            [&] {
                if (visible(dough)) {
                    cutShown = true;
                    // In each sampled frame that shows the shape, the leftover piece must be
                    // visible and the flat dough clear, so the swap has no frame in between.
                    struckAtOnce &= visible(piece) && alpha("doughPiece5") == 0;
                }
                liftedOrder = std::max(liftedOrder, find(piece).sprite->order);
                return done();
            },
            8000));
        EXPECT_TRUE(cutShown);
        EXPECT_TRUE(struckAtOnce);
        // The leftover piece is raised by 5 on its way out, from 50 to 55, and is back at 50 at
        // the end.
        EXPECT_EQ(liftedOrder, pieceOrder + 5);

        EXPECT_NEAR(at(mould).x, 9, kEps); // gone out of view to the right
        EXPECT_FALSE(visible(dough));
        EXPECT_FALSE(visible(piece));
        EXPECT_NEAR(at(dough).x, 0, kEps);
        EXPECT_NEAR(at(dough).y, 0, kEps);
        EXPECT_NEAR(at(piece).x, c.pieceX, kEps);
        EXPECT_NEAR(at(piece).y, 0, kEps);
        EXPECT_EQ(find(piece).sprite->order, pieceOrder);
        EXPECT_FLOAT_EQ(alpha("doughPiece5"), 0);
        if (c.nextMould) {
            EXPECT_NEAR(find(c.nextMould).localScale().x, 1, kEps);
        }
        EXPECT_EQ(gm.doughType, c.nextType);
        int oneCheerOn = cheers;
        nextVoiceLine(oneCheerOn);
        EXPECT_EQ(gm.soundCount, oneCheerOn);
        // The bowl's drag component would satisfy the next pass's wait before its cut had played.
        // After the star there is none to remove.
        if (offered("doughBowl")) {
            find("doughBowl").remove(*find("doughBowl").getByType("mopcDrag"));
            frames(1);
        }
    }
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(Moulds, AfterTheStarThePinLeavesAndTheCameraTurnsToTheCuttingBoard) {
    GameManager::Instance().doughType = "star";
    // The star mould is at scale 0 until the heart is cut, a step skipped here.
    find("starMould").setLocalScale({1, 1, 1});
    kitchen->StarMould();
    ASSERT_TRUE(framesUntil([&] { return ended(); }, 8000));
    EXPECT_NEAR(at("rollingPin").x, 6.5f, kEps);
    EXPECT_NEAR(at("rollingPin").y, -1.6f, kEps);
    EXPECT_EQ(find("rollingPin").sprite->order, 50);
    // The tomato is offered before the camera is known to have arrived; a time scale of 2 is taken
    // as the end of its move, and position and zoom are read after that.
    ASSERT_TRUE(framesUntil([&] { return engine.timeScale() == 2; }, 2000));
    EXPECT_NEAR(zoom(), 1.5f, 0.011f);
    EXPECT_NEAR(at("sceneCamera").x, 1.59f, kEps);
    EXPECT_NEAR(at("sceneCamera").y, -0.4f, kEps);
    // The cutting begins with the tomato; the way out waits for the end of the sauce.
    EXPECT_TRUE(offered("tomato"));
    EXPECT_FALSE(enabled("nextBtn"));
    EXPECT_FALSE(visible("nextBtn"));
    EXPECT_EQ(GameManager::Instance().doughType, "star");
    EXPECT_EQ(logs.errors, 0);
}

} // namespace
} // namespace pk
