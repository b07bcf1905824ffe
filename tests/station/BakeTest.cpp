/*
 * Drives the station through a bake and the hand-over to the customer, and checks the scene at
 * chosen moments. A bake test builds a pizza the done button accepts, calls DonePreparingFunction
 * directly and then lets engine time run, so the waits in a test add up from that call. The
 * countdown, the plate's moves, the sounds and the offer of the pizza all belong to that one timed
 * sequence. Clearing game().timePass in the middle stands for the customer's time running out, and
 * the sequence must then go no further. The last tests carry the baked pizza to the mouth and run
 * the cheese fade on its own.
 */
#include "StationFixture.h"

#include "engine/scene/Scene.h"
#include "station/FadeOutCheese.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pk {
namespace {

using test::StationFixture;

class Bake : public StationFixture {
protected:
    /// A "tomato" pizza with its four vegetables, ready for the done button.
    void readyPizza() {
        atVegetableStep();
        for (auto n : {"Pepperoni", "Tomato", "Onion", "Olive"})
            placePiece(n);
        // The recipe check runs once a frame, so the button can't be enabled before a frame has
        // passed over the four pieces.
        frames(1);
        // A fatal assertion needs a function returning void, and it leaves only this helper: after
        // a failure here the calling test still runs on.
        ASSERT_TRUE(enabled("donePreparingBtn"));
    }
    double now() { return engine.clock().now(); }
};

TEST_F(Bake, DoneMovesThePizzaIntoTheOvenAndTheCameraToTheServingArea) {
    readyPizza();
    // The camera starts off to the side, so finding it at x 0 below proves that the press moved
    // it.
    scene().find("sceneCamera").setLocalPosition({-15, 0, -10});
    station().DonePreparingFunction();

    // No frame has run since the call, so everything checked from here on must be set by
    // DonePreparingFunction itself and not by a later step of the bake.
    SceneObject& plate = scene().find("woodenPlate");
    EXPECT_FLOAT_EQ(plate.localPosition().x, -2.7f);
    EXPECT_FLOAT_EQ(plate.localPosition().y, -0.35f);
    EXPECT_FLOAT_EQ(plate.localScale().x, 0.18f);
    EXPECT_FLOAT_EQ(scene().find("circle").localScale().x, 0.7f);
    EXPECT_TRUE(u.isSpriteEnabled("ovenTopLayer1"));
    Vec3 cam = scene().find("sceneCamera").localPosition();
    EXPECT_FLOAT_EQ(cam.x, 0);
    EXPECT_FLOAT_EQ(cam.z, -10);
    EXPECT_EQ(game().elementSelected, "");
    // The click is muted for the length of the bake; opening the vegetable step is what brings its
    // volume to 1.
    EXPECT_FLOAT_EQ(scene().find("click_s").sound->volume, 0);
    for (const char* icon : {"ketchupIcon", "cheeseIcon", "oliveIcon", "capsicumIcon"})
        EXPECT_FALSE(enabled(icon)) << icon;
    EXPECT_FALSE(wobbles("oliveIcon"));
}

TEST_F(Bake, PlateAndLayersComeInFrontOfTheOvenAndPiecesGetTheirVegetablesOrder) {
    game().pizzaFlavor = "mushroom";
    atVegetableStep();
    std::vector<SceneObject*> wanted;
    // The checks below use these positions: 0 pepperoni, 1 the flavour's own vegetable, 2 onion, 3
    // olive.
    for (auto n : {"Pepperoni", "Mushroom", "Onion", "Olive"})
        wanted.push_back(&placePiece(n));
    SceneObject& stray = placePiece("Tomato"); // not the ordered flavour's: left alone
    // Called directly because the tomato breaks the mushroom recipe, which keeps the done button
    // disabled.
    station().DonePreparingFunction();

    // The orders build one stack: plate 52, pizza 53, ketchup 54, pieces 56 to 59, side layer 65.
    // Onion (57) goes below the flavour's own vegetable (58), although it was placed after it.
    EXPECT_EQ(u.spriteOrder("woodenPlate"), 52);
    EXPECT_EQ(u.spriteOrder(part("Pizza")), 53);
    EXPECT_EQ(u.spriteOrder(part("SideLayer")), 65);
    EXPECT_EQ(u.spriteOrder(part("KetchupLayer")), 54);
    EXPECT_EQ(wanted[0]->sprite->order, 56); // pepperoni
    EXPECT_EQ(wanted[1]->sprite->order, 58); // the flavour's own vegetable
    EXPECT_EQ(wanted[2]->sprite->order, 57); // onion
    EXPECT_EQ(wanted[3]->sprite->order, 59); // olive
    EXPECT_EQ(stray.sprite->order, 7);
    // The station's lists are filled for the ordered flavour only, so tomatos stays empty even
    // with a tomato lying on the pizza.
    EXPECT_EQ(station().mushrooms, std::vector<SceneObject*>{wanted[1]});
    EXPECT_TRUE(station().tomatos.empty());
    EXPECT_TRUE(station().capsicums.empty());
}

TEST_F(Bake, ASecondPressOfDoneBakesNothingMore) {
    readyPizza();
    station().DonePreparingFunction();
    seconds(2);
    station().DonePreparingFunction();
    EXPECT_EQ(u.spriteOrder("woodenPlate"), 52);
    // "00 : 04" shows from 1.5 s to 2.5 s after the first press, so a second press at 2 s must
    // leave it there; a countdown begun anew would not show 4 at this point.
    EXPECT_EQ(scene().find("timer").textMesh->text, "00 : 04");
}

TEST_F(Bake, CountdownShowsFiveDownToZeroASecondEachAndThePizzaIsOfferedAfterTenPointEight) {
    readyPizza();
    station().DonePreparingFunction();
    const double start = now();

    struct Shown {
        std::string text;
        double from, to;
    };
    // One entry for each run of frames with the same text, with the times it was first and last
    // seen. A text that came back later would add another entry and fail the size check.
    std::vector<Shown> shown;
    double offeredAt = -1;
    // Twelve seconds reach past the offer at 10.8 s, so a pizza offered late is still recorded and
    // fails on its time instead of leaving offeredAt at -1.
    while (now() - start < 12) {
        frames(1);
        const std::string& t = scene().find("timer").textMesh->text;
        double at = now() - start;
        if (shown.empty() || shown.back().text != t) shown.push_back({t, at, at});
        shown.back().to = at;
        if (offeredAt < 0 && offered(part("Pizza"))) offeredAt = at;
    }
    const std::vector<std::string> expected = {"",        "00 : 05", "00 : 04", "00 : 03",
                                               "00 : 02", "00 : 01", "00 : 00"};
    // Fatal, because the loop below indexes shown by the positions of expected.
    ASSERT_EQ(shown.size(), expected.size());
    // Changes are seen only at frame ends, so a time can be off by one frame of 1/60 s; the small
    // extra absorbs rounding.
    const double frame = 1.0 / 60 + 1e-6;
    for (std::size_t i = 1; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].text, expected[i]);
        // Entry 0 is the blank text before the countdown, hence i - 1: "00 : 05" is due at 0.5 s,
        // "00 : 04" at 1.5 s and "00 : 00" at 5.5 s.
        EXPECT_NEAR(shown[i].from, 0.5 + double(i - 1), frame) << expected[i];
        // The last text has no successor to measure against.
        if (i + 1 < expected.size()) {
            EXPECT_NEAR(shown[i + 1].from - shown[i].from, 1, frame) << expected[i];
        }
    }
    EXPECT_NEAR(offeredAt, 10.8, frame);
    EXPECT_NE(scene().find(part("Pizza")).getByType("ScalingEffect"), nullptr);
}

TEST_F(Bake, AtTheEndThePlateLiesBeforeTheCustomerAndThePizzaTakesNoMorePieces) {
    readyPizza();
    station().DonePreparingFunction();
    seconds(4.5f);
    EXPECT_FLOAT_EQ(alpha(part("CheeseLayer")), 0); // faded in about 3 s
    EXPECT_TRUE(u.isSpriteEnabled(part("MeltCheeseLayer")));
    EXPECT_FLOAT_EQ(scene().find("timeMeterBg").localScale().x, 1);
    // 4.5 + 6.5 = 11 s, just past the 10.8 s at which the pizza is offered.
    seconds(6.5f);

    SceneObject& plate = scene().find("woodenPlate");
    EXPECT_NEAR(plate.localPosition().x, -1.8f, 1e-3f);
    EXPECT_NEAR(plate.localPosition().y, -1.5f, 1e-3f);
    EXPECT_NEAR(plate.localScale().x, 0.2f, 1e-3f);
    EXPECT_NEAR(scene().find("circle").localScale().x, 0, 1e-3f);
    EXPECT_TRUE(u.isSpriteEnabled("ovenClose"));
    for (const char* o : {"ovenOpen", "ovenTopLayer1", "ovenTopLayer2", "ovenBotLayer"})
        EXPECT_FALSE(u.isSpriteEnabled(o)) << o;
    SceneObject& pizza = scene().find(part("Pizza"));
    // The two hit shapes change places: the polygon that took taps for pieces goes off, and the
    // drag brings a box of its own.
    EXPECT_FALSE(pizza.polygonHit->enabled);
    EXPECT_FALSE(pizza.getByType("ElementPrefab")->enabled);
    EXPECT_TRUE(pizza.box2dHit.has_value()); // brought by the drag
    EXPECT_TRUE(playing("correct_s"));
}

TEST_F(Bake, TappingThePizzaDuringTheBakePlacesNothingAndIsSilent) {
    readyPizza();
    station().DonePreparingFunction();
    seconds(1);
    // The pizza has gone into the oven with the plate, so the tap is aimed at where it lies now.
    Vec3 at = scene().find(part("Pizza")).worldPosition();
    tap({at.x, at.y});
    // The one olive is the piece readyPizza put on; a second would mean the tap had placed
    // something.
    EXPECT_EQ(pieces("Olive"), 1);
    EXPECT_FLOAT_EQ(scene().find("click_s").sound->volume, 0);
}

// The time-out walks the customer out and resets the station while the pizza
// is in the oven: the bake stops where it is.
TEST_F(Bake, ATimeOutDuringTheBakeStopsIt) {
    // The moments fall before the countdown starts (0.2), during it (3.0), while the plate is
    // coming out (8.2) and shortly before the offer at 10.8 s (10.5).
    for (float outAt : {0.2f, 3.0f, 8.2f, 10.5f}) {
        SCOPED_TRACE(outAt);
        fresh();
        readyPizza();
        station().DonePreparingFunction();
        seconds(outAt);
        // Only the flag is cleared and no StopBaking is sent, so the bake has to notice the
        // time-out by itself.
        game().timePass = false;
        Vec3 plateThen = scene().find("woodenPlate").localPosition();
        int cheers = game().soundCount;
        // Long enough for even the earliest stop to run past 10.8 s, where the pizza would have
        // been offered.
        seconds(12);
        EXPECT_FALSE(offered(part("Pizza")));
        EXPECT_EQ(scene().find(part("Pizza")).getByType("ScalingEffect"), nullptr);
        EXPECT_EQ(game().soundCount, cheers);
        // From about 8 s on the plate is already moving, and a move under way may finish, so its
        // position is compared only for the two earlier stops.
        if (outAt < 8) { // the plate had not come out yet
            Vec3 plateNow = scene().find("woodenPlate").localPosition();
            EXPECT_FLOAT_EQ(plateNow.x, plateThen.x);
            EXPECT_FLOAT_EQ(plateNow.y, plateThen.y);
        }
    }
}

TEST_F(Bake, TheRestaurantsStopEndsTheBakeAtOnceAndTakesTheCountdownAway) {
    readyPizza();
    station().DonePreparingFunction();
    seconds(8.2f); // the plate is on its way out
    game().timePass = false;
    // Unlike the flag alone, this message must clear the countdown circle almost at once, which
    // the check 0.05 s later shows.
    scene().find("PreppingPizza").send("StopBaking");
    seconds(0.05f);
    EXPECT_FLOAT_EQ(scene().find("circle").localScale().x, 0);
    // Brings the total to about 13 s, past the time of the offer. The plate then rests at the end
    // of its first move, x -1.4, and not at -1.8, where a full bake leaves it.
    seconds(5);
    EXPECT_FALSE(offered(part("Pizza")));
    // The move under way (out of the oven) ends; the next one is never started.
    EXPECT_NEAR(scene().find("woodenPlate").localPosition().x, -1.4f, 1e-3f);
    EXPECT_EQ(logs.errors, 0);
}

// The generated hum against the real baking sequence: it lasts from the pizza
// going in until the door opens, and a bake cut short stops it.
TEST_F(Bake, TheOvenHumsUntilItsDoorOpensAndACutShortBakeStopsIt) {
    // Replaces the sound in the engine's folder with the built one, because how long the hum plays
    // depends on the file. Overwriting must be allowed, or the copy fails when a file of that name
    // is already there.
    std::filesystem::copy_file(std::string(PK_BUILD_SOUNDS_DIR) + "/oven_s.wav",
                               engine.audio().folder().pathOf("oven_s"),
                               std::filesystem::copy_options::overwrite_existing);
    readyPizza();
    station().DonePreparingFunction();
    seconds(1); // the hum starts half a second in
    EXPECT_TRUE(playing("oven_s"));
    // 1 + 6.4 = 7.4 s into the bake; the next wait ends at 8 s, so the door has to open between
    // the two.
    seconds(6.4f); // just before the door opens
    EXPECT_TRUE(playing("oven_s"));
    EXPECT_FALSE(playing("ovenOpen_s"));
    seconds(0.6f); // it died away as the door opened
    EXPECT_TRUE(playing("ovenOpen_s"));
    EXPECT_FALSE(playing("oven_s"));

    fresh();
    readyPizza();
    station().DonePreparingFunction();
    seconds(3);
    game().timePass = false;
    scene().find("PreppingPizza").send("StopBaking");
    seconds(0.05f);
    EXPECT_FALSE(playing("oven_s"));
}

// --- Handing over ------------------------------------------------------------------------

class HandOver : public Bake {};

TEST_F(HandOver, DroppingTheBakedPizzaOnTheMouthStopsTheTimerAndStartsTheMeal) {
    readyPizza();
    station().DonePreparingFunction();
    seconds(11);
    SceneObject& pizza = scene().find(part("Pizza"));
    ASSERT_TRUE(offered(pizza.name()));
    Vec3 at = pizza.worldPosition();

    // Pointer changes take effect when a frame runs, so the press, the move and the release each
    // get a frame of their own.
    engine.pointer().press(px({at.x, at.y}));
    frames(1);
    EXPECT_TRUE(u.isSpriteEnabled("eatingInd"));
    engine.pointer().moveTo(px({4, -2}));
    frames(1);
    // Checked with the finger still down: reaching the mouth is enough to stop the timer, before
    // the pizza is let go.
    EXPECT_FALSE(game().timePass);
    EXPECT_FALSE(u.isSpriteEnabled("eatingInd"));
    engine.pointer().release();
    frames(1);
    // Without its hit box the pizza can't be picked up again while it moves to the mouth.
    EXPECT_FALSE(pizza.box2dHit.has_value());
    EXPECT_FALSE(offered(pizza.name()));

    // The two waits bracket the start of the meal between about 0.6 s and 0.8 s after the drop;
    // the further second shows that it starts once only.
    seconds(0.6f);
    EXPECT_EQ(serving().eatingStarted, 0);
    seconds(0.2f);
    EXPECT_EQ(serving().eatingStarted, 1);
    EXPECT_NEAR(pizza.localPosition().x, 4.9f, 1e-3f);
    EXPECT_NEAR(pizza.localPosition().y, 13.5f, 1e-3f);
    seconds(1);
    EXPECT_EQ(serving().eatingStarted, 1);
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(HandOver, WithoutTheRestaurantsScriptTheErrorIsLoggedForTheHandOver) {
    scene().find("ServingScene").remove(*scene().find("ServingScene").getByType("ServingScript"));
    frames(1);
    // The hand-over is called directly, without a bake, since only its search for the script
    // matters here.
    station().TakeToMouth(&scene().find(part("Pizza")));
    seconds(1);
    EXPECT_TRUE(logs.has("error in PreppingPizza.TakeToMouthAction: 'ServingScene' has no "
                         "ServingScript script"));
}

// --- The cheese fade ----------------------------------------------------------------------

class CheeseFade : public StationFixture {};

TEST_F(CheeseFade, FadesFromFullToExactlyNothingInAboutThreeSecondsAndStaysThere) {
    SceneObject& cheese = scene().find(part("CheeseLayer"));
    cheese.sprite->visible = true;
    cheese.add<FadeOutCheese>();
    // 0.01 a wait of 0.03 s: at 60 frames a second each wait takes two frames.
    seconds(1.5f);
    // Each step takes two frames, 1/30 s, so 1.5 s gives 45 steps of 0.01: 1 - 0.45 = 0.55.
    EXPECT_NEAR(cheese.sprite->color.a, 0.55f, 0.03f);
    // The full fade needs 100 steps, about 3.33 s, and 3.5 s have now passed.
    seconds(2);
    EXPECT_FLOAT_EQ(cheese.sprite->color.a, 0);
    seconds(1);
    EXPECT_FLOAT_EQ(cheese.sprite->color.a, 0); // never below
}

TEST_F(CheeseFade, AHiddenCheeseIsLeftAlone) {
    SceneObject& cheese = scene().find(part("CheeseLayer"));
    cheese.sprite->visible = true;
    cheese.add<FadeOutCheese>();
    seconds(1);
    // The restaurant puts the cheese away for the next pizza, at full alpha.
    cheese.sprite->visible = false;
    // Full alpha makes a fade still at work visible: three more seconds would take about 0.9 off
    // it.
    cheese.sprite->color.a = 1;
    seconds(3);
    EXPECT_FLOAT_EQ(cheese.sprite->color.a, 1);
}

} // namespace
} // namespace pk
