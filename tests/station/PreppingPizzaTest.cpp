// Sections: The recipe check on the done button; Reference picture and hint; Ketchup; Cheese and
// pieces; First-pizza guides

#include "StationFixture.h"

#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

#include <functional>
#include <string>
#include <vector>

namespace pk {
namespace {

using test::StationFixture;

// --- The recipe check on the done button ------------------------------------------

class RecipeCheck : public StationFixture {};

// For every flavour: its four vegetables enable the done button; one piece of
// either vegetable it must not have disables it on the next frame; taking all
// pieces off and placing the right four enables it again.
TEST_F(RecipeCheck, DoneButtonFollowsTheOrderedFlavoursRecipeOnEveryFrame) {
    for (const Recipe& recipe : recipes()) {
        SCOPED_TRACE(std::string(recipe.flavour));
        game().pizzaFlavor = std::string(recipe.flavour);
        // The inner rounds cover the vegetables the recipe leaves out: with four of the six on the
        // pizza, that is two rounds per flavour. A round relies on starting with an empty pizza
        // and must leave one behind.
        for (const Vegetable& wrong : vegetables()) {
            bool belongs = false;
            for (auto n : recipe.onPizza)
                belongs = belongs || n == wrong.name;
            if (belongs) continue;
            SCOPED_TRACE(std::string(wrong.name));

            for (auto n : recipe.onPizza)
                placePiece(n);
            // Placing a piece only adds an object to the scene; the button catches up when the
            // next frame runs the check, so a frame has to pass before it is read.
            frames(1);
            EXPECT_TRUE(enabled("donePreparingBtn"));
            EXPECT_FLOAT_EQ(alpha("donePreparingBtn"), 1);

            placePiece(wrong.name);
            frames(1);
            EXPECT_FALSE(enabled("donePreparingBtn"));
            EXPECT_FLOAT_EQ(alpha("donePreparingBtn"), 0.3f);

            // The right four are still on the pizza beside the wrong piece, so the whole pizza is
            // cleared. The button then has to stay off for an empty pizza too, before the right
            // pieces bring it back.
            station().ResetPreparationFunction();
            frames(1);
            EXPECT_FALSE(enabled("donePreparingBtn"));
            for (auto n : recipe.onPizza) {
                placePiece(n);
                placePiece(n); // counts do not matter
            }
            frames(1);
            EXPECT_TRUE(enabled("donePreparingBtn"));
            // Without this clearing, the pieces would carry over into the next round, where the
            // first expectation needs exactly the recipe's vegetables, possibly those of another
            // flavour.
            station().ResetPreparationFunction();
            frames(1);
        }
    }
}

TEST_F(RecipeCheck, FlagsAndTheResetButtonFollowThePiecesOnThePizza) {
    frames(1);
    // The fixture builds this button and the done button switched on, so finding them off shows
    // that the frame check itself turned them off for the empty pizza.
    EXPECT_FALSE(enabled("resetPreparationBtn"));
    EXPECT_FLOAT_EQ(alpha("resetPreparationBtn"), 0.3f);
    EXPECT_FALSE(enabled("donePreparingBtn"));

    placePiece("Olive");
    frames(1);
    EXPECT_TRUE(game().oliveSelected);
    EXPECT_FALSE(game().pepperoniSelected);
    EXPECT_TRUE(enabled("resetPreparationBtn"));
    EXPECT_FLOAT_EQ(alpha("resetPreparationBtn"), 1);

    // The pieces go at the end of the frame; the check already ignores them.
    station().ResetPreparationFunction();
    // Read before a frame has run: the reset must clear the flag itself. The same reading after
    // the next frame shows that the check did not set it again from pieces still waiting to be
    // destroyed.
    EXPECT_FALSE(game().oliveSelected);
    frames(1);
    EXPECT_FALSE(game().oliveSelected);
    EXPECT_FALSE(enabled("resetPreparationBtn"));
    EXPECT_EQ(pieces("Olive"), 0);
    EXPECT_TRUE(scene().tryFind(layerOf("Olive"))); // the container stays
}

TEST_F(RecipeCheck, DisabledDoneAndResetButtonsIgnorePresses) {
    frames(1);
    // The press goes through the pointer at the button's position, not through a direct call, so
    // it is the button's disabled state that has to stop it.
    press("donePreparingBtn");
    press("resetPreparationBtn");
    EXPECT_FLOAT_EQ(scene().find("circle").localScale().x, 0); // no bake started
    EXPECT_FALSE(offered(part("Pizza")));
}

TEST_F(RecipeCheck, AFlavourNoCustomerOrdersLeavesTheDoneButtonAsItIs) {
    game().pizzaFlavor = "pineapple";
    for (bool state : {true, false}) {
        // The state is set by hand both ways, since a check that forced the button on or off for
        // an unknown flavour would still pass one of the two rounds. The olives adding up between
        // rounds do not matter.
        u.buttonEnableDisable("donePreparingBtn", state);
        placePiece("Olive");
        frames(2);
        EXPECT_EQ(enabled("donePreparingBtn"), state);
    }
}

TEST_F(RecipeCheck, BeforeAnyOrderTheCheckLooksAtNoPizzaAndLogsNothing) {
    game().pizzaShape = "";
    frames(3);
    EXPECT_EQ(logs.errors, 0);
}

// --- Reference picture and hint ---------------------------------------------------

class ReferencePicture : public StationFixture {};

TEST_F(ReferencePicture, FirstClosingOffersTheKetchupIcon) {
    // The picture is built at height 6, its closed place. Bringing it to 0 first makes the later
    // reading prove that closing moved it.
    u.changePosition("referencePopUp", 0, 0);
    press("refCloseBtn");
    EXPECT_FLOAT_EQ(scene().find("referencePopUp").localPosition().y, 6);
    EXPECT_TRUE(enabled("ketchupIcon"));
    EXPECT_TRUE(wobbles("ketchupIcon"));
    EXPECT_TRUE(enabled("hintBtn"));
    EXPECT_FALSE(enabled("cheeseIcon"));
}

TEST_F(ReferencePicture, HintDisablesTheDoneButtonForOneFrameOnly) {
    // These four match the fixture's order, flavour "tomato". The recipe check therefore has a
    // reason to enable the done button again after the hint has disabled it.
    for (auto n : {"Pepperoni", "Tomato", "Onion", "Olive"})
        placePiece(n);
    frames(1);
    ASSERT_TRUE(enabled("donePreparingBtn"));
    station().HintFunction();
    EXPECT_FALSE(enabled("donePreparingBtn"));
    EXPECT_FLOAT_EQ(alpha("hintBtn"), 0.3f);
    EXPECT_FLOAT_EQ(scene().find("referencePopUp").localPosition().y, 0);
    frames(1);
    EXPECT_TRUE(enabled("donePreparingBtn"));
    EXPECT_FALSE(enabled("hintBtn")); // until the picture is closed
}

TEST_F(ReferencePicture, ClosingReopensTheStageThePizzaIsAt) {
    std::vector<std::string> vegetableIcons;
    for (const Vegetable& v : vegetables())
        vegetableIcons.emplace_back(v.icon);
    SceneObject& cheese = scene().find(part("CheeseLayer"));
    SceneObject& ketchup = scene().find(part("KetchupLayer"));
    struct Case {
        const char* stage;
        std::function<void()> setUp;
        std::vector<std::string> opened;
    };
    // The stage is read from the pizza's layers: visible cheese decides first, even with the
    // ketchup at scale 0 as here; then ketchup at full scale; otherwise the ketchup step is
    // offered.
    const std::vector<Case> cases = {
        {"cheese on", [&] { cheese.sprite->visible = true; }, vegetableIcons},
        {"ketchup spread",
         [&] {
             ketchup.setLocalScale({1, 1, 0});
         },
         {"cheeseIcon"}},
        {"nothing yet", [] {}, {"ketchupIcon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        c.setUp();
        // Opening the picture switches the icons off, so an icon found enabled after the closing
        // call was opened by that call. No frame runs in between; both methods act at once.
        station().HintFunction();
        station().CloseRefPopUpFunction();
        for (const std::string& icon : c.opened)
            EXPECT_TRUE(enabled(icon)) << icon;
        // Back to an empty pizza with every icon off for the next case.
        cheese.sprite->visible = false;
        ketchup.setLocalScale({0, 0, 0});
        station().HintFunction();
    }
}

// --- Ketchup ------------------------------------------------------------------------

class Ketchup : public StationFixture {};

TEST_F(Ketchup, RubbingGrowsTheKetchupToFullSizeAndThenOffersTheCheese) {
    station().ketchupIconFunction();
    EXPECT_FALSE(enabled("ketchupIcon"));
    frames(1); // the drag starts
    ASSERT_TRUE(offered("prepRect"));

    engine.pointer().press(px({0, 0}));
    frames(1);
    SceneObject& ketchup = scene().find(part("KetchupLayer"));
    // Taken after the press has had its frame, so the difference below measures the growth of a
    // single frame, the one with the move.
    float before = ketchup.localScale().y;
    engine.pointer().moveTo(px({0.2f, 0.1f}));
    frames(1);
    EXPECT_NEAR(ketchup.localScale().y - before, 0.005f, 1e-4f);
    // The layer gets more opaque as it grows: its alpha is 0.5 plus its scale, so a scale of 0.01
    // gives 0.51.
    EXPECT_NEAR(ketchup.sprite->color.a, 0.5f + ketchup.localScale().y, 1e-3f);

    // At 0.005 a frame, full size takes 1 / 0.005 = 200 frames; 220 leaves some slack. The finger
    // is held down without moving further, and the ketchup still grows.
    frames(220); // about 200 rub frames from scale 0
    EXPECT_GE(ketchup.localScale().x, 1);
    EXPECT_FALSE(offered("prepRect"));
    EXPECT_TRUE(enabled("cheeseIcon"));
    EXPECT_TRUE(wobbles("cheeseIcon"));
    engine.pointer().release();
    frames(1);
    EXPECT_FALSE(scene().find("prepRect").box2dHit.has_value()); // it can't be pressed any more
    EXPECT_FLOAT_EQ(scene().find("prepRect").localPosition().x, 0);
    EXPECT_EQ(game().soundCount, 1); // the task was cheered
}

TEST_F(Ketchup, ClosingThePictureWhileRubbingResumesWithTheKetchupGrownSoFar) {
    station().ketchupIconFunction();
    frames(1);
    // Stands in for a rub broken off at 40 percent, without running the 80 or so frames it would
    // take.
    u.changeScale(part("KetchupLayer"), 0.4f, 0.4f);
    station().HintFunction();
    // Opening the picture pauses the drag by disabling the component and leaves it on the pad, so
    // closing can enable the same one again. The ketchup icon stays off, unlike at scale 0,
    // because the step is already under way.
    EXPECT_FALSE(scene().find("prepRect").getByType("mopcDrag")->enabled);
    station().CloseRefPopUpFunction();
    EXPECT_TRUE(scene().find("prepRect").getByType("mopcDrag")->enabled);
    EXPECT_FLOAT_EQ(u.getXScale(part("KetchupLayer")), 0.4f);
    EXPECT_FALSE(enabled("ketchupIcon"));
}

// --- Cheese and pieces -------------------------------------------------------------------

class Toppings : public StationFixture {};

TEST_F(Toppings, CheeseShowsAtOnceAndOpensTheVegetablesOneSecondLater) {
    station().cheeseIconFunction();
    EXPECT_TRUE(u.isSpriteEnabled(part("CheeseLayer")));
    EXPECT_FALSE(enabled("cheeseIcon"));
    // At 60 frames a second, 0.9 s is 54 frames and the 0.2 s below adds 12. The two readings thus
    // fall on either side of the 60-frame wait, with a margin of six frames each way.
    seconds(0.9f);
    EXPECT_FALSE(enabled("oliveIcon"));
    seconds(0.2f);
    for (const Vegetable& v : vegetables()) {
        EXPECT_TRUE(enabled(std::string(v.icon))) << v.icon;
        EXPECT_TRUE(wobbles(std::string(v.icon))) << v.icon;
    }
    // The fixture adds this component disabled; enabling it is what lets taps place pieces from
    // here on.
    EXPECT_TRUE(scene().find(part("Pizza")).getByType("ElementPrefab")->enabled);
    EXPECT_FLOAT_EQ(scene().find("click_s").sound->volume, 1);
}

TEST_F(Toppings, EachTapPlacesOnePieceOfTheChosenVegetableWhereTheFingerIs) {
    atVegetableStep();
    // The icon lies at x -5.5, well outside the pizza's outline of 1.5 either way, so this tap
    // chooses the vegetable without placing a piece. The two taps below account for both pieces
    // counted.
    press("oliveIcon");
    EXPECT_EQ(game().elementSelected, "Olive");
    tap({0.5f, -0.25f});
    tap({-0.7f, 0.3f});
    ASSERT_EQ(pieces("Olive"), 2);
    SceneObject& piece = scene().find(layerOf("Olive")).child(0);
    EXPECT_TRUE(piece.activeInHierarchy());
    EXPECT_EQ(piece.tag(), "instantiatedOlives");
    EXPECT_NEAR(piece.worldPosition().x, 0.5f, 1e-3f);
    EXPECT_NEAR(piece.worldPosition().y, -0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(piece.worldPosition().z, 0);
    // The field follows the newest piece, so after two taps it points at the second child, not the
    // first.
    EXPECT_EQ(scene().find(part("Pizza")).get<ElementPrefab>()->olivePrefabClone,
              &scene().find(layerOf("Olive")).child(1));
    EXPECT_TRUE(playing("click_s"));

    // The same vegetable stays chosen after taking the pieces off.
    station().ResetPreparationFunction();
    tap({0, 0});
    EXPECT_EQ(pieces("Olive"), 1);
}

TEST_F(Toppings, ATapWithNoVegetableChosenOnlyClicks) {
    atVegetableStep();
    tap({0, 0});
    EXPECT_TRUE(playing("click_s"));
    for (const Vegetable& v : vegetables())
        EXPECT_EQ(pieces(v.name), 0);
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(Toppings, BeforeTheVegetableStepATapPlacesNothing) {
    // The vegetable is set directly, so a missing choice cannot be the reason nothing is placed;
    // what holds the tap back is the component still being disabled.
    game().elementSelected = "Olive";
    tap({0, 0});
    EXPECT_EQ(pieces("Olive"), 0);
}

// --- First-pizza guides ---------------------------------------------------------------

class Guides : public StationFixture {};

TEST_F(Guides, FirstPizzaHoldsTheTimerThroughBothGuidesAndStoresHintShownAfterTheCheese) {
    // The fixture stores 1, which skips the guides; 0 makes this the first pizza.
    progress::set(engine.store(), progress::HintShown, 0);

    station().ketchupIconFunction();
    EXPECT_FALSE(game().timePass);
    EXPECT_TRUE(station().overlay->activeSelf());
    EXPECT_TRUE(station().preIndText->activeSelf());
    EXPECT_EQ(station().preIndText->uiText->text, "Rub your finger on pizza to spread Ketchup");
    EXPECT_TRUE(playing("guide_t2"));
    EXPECT_FALSE(enabled("hintBtn"));
    EXPECT_FLOAT_EQ(alpha("hintBtn"), 0.3f);
    // The ketchup guide lasts four seconds, 240 frames. This stops at frame 234, and the next 12
    // frames carry it past the end, when the timer and the rubbing are released together.
    seconds(3.9f);
    EXPECT_FALSE(game().timePass);
    EXPECT_FALSE(offered("prepRect"));
    seconds(0.2f);
    EXPECT_TRUE(game().timePass);
    EXPECT_FALSE(station().overlay->activeSelf());
    EXPECT_TRUE(enabled("hintBtn"));
    EXPECT_TRUE(offered("prepRect"));

    u.changeScale(part("KetchupLayer"), 1, 1);
    station().cheeseIconFunction();
    // The cheese guide starts after the one-second wait, so 66 frames reach just into it and find
    // the timer held again.
    seconds(1.1f);
    EXPECT_FALSE(game().timePass);
    EXPECT_EQ(station().preIndText->uiText->text,
              "Click vegetable and tap on pizza to add that vegetable");
    EXPECT_TRUE(playing("guide_t1"));
    // Counted from the cheese, the guide runs from second 1 to 5, and the vegetables open at
    // second 6. This reading is at 5.1: the timer runs again, but the hint is not stored and the
    // icons are still off.
    seconds(4);
    EXPECT_TRUE(game().timePass);
    EXPECT_EQ(progress::get(engine.store(), progress::HintShown), 0); // a second more
    EXPECT_FALSE(enabled("oliveIcon"));
    seconds(1);
    EXPECT_EQ(progress::get(engine.store(), progress::HintShown), 1);
    EXPECT_TRUE(enabled("oliveIcon"));
}

TEST_F(Guides, WithHintShownOneThereIsNoGuideAndTheTimerNeverStops) {
    station().ketchupIconFunction();
    EXPECT_TRUE(game().timePass);
    EXPECT_FALSE(station().overlay->activeSelf());
    EXPECT_TRUE(offered("prepRect"));

    u.changeScale(part("KetchupLayer"), 1, 1);
    station().cheeseIconFunction();
    // 70 frames outlast the 60-frame wait after the cheese. Reading the timer after each one
    // catches even a short stop that a single reading at the end would miss.
    for (int i = 0; i < 70; ++i) {
        frames(1);
        EXPECT_TRUE(game().timePass);
    }
    EXPECT_FALSE(station().preIndText->activeSelf());
    EXPECT_TRUE(enabled("oliveIcon"));
}

// The patience timer runs during the second before the cheese guide. Running out
// then walks the customer out; the station must neither restart the timer (a
// second time-out) nor open the vegetables of an order that is gone.
TEST_F(Guides, ATimeOutBeforeTheCheeseGuideEndsTheStepAndKeepsTheTimerStopped) {
    // With 0 the cheese step would go on to the guide, with 1 straight to the vegetables; the
    // time-out has to end both paths.
    for (int hintShown : {0, 1}) {
        SCOPED_TRACE(hintShown);
        progress::set(engine.store(), progress::HintShown, hintShown);
        // The first round leaves the timer stopped, so it must be started again for the second.
        game().timePass = true;
        station().cheeseIconFunction();
        seconds(0.5f);
        game().timePass = false; // the time-out
        // Together with the half second before, this outlasts the full six-second path of wait,
        // guide and opening, so a late step would have shown itself by now.
        seconds(6);
        EXPECT_FALSE(game().timePass);
        EXPECT_FALSE(station().overlay->activeSelf());
        EXPECT_FALSE(enabled("oliveIcon"));
        EXPECT_FALSE(scene().find(part("Pizza")).getByType("ElementPrefab")->enabled);
        EXPECT_EQ(progress::get(engine.store(), progress::HintShown), hintShown);
    }
}

} // namespace
} // namespace pk
