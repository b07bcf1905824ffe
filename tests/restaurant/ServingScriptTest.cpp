// Sections: The meal; Coins and the level result; The cards' buttons; Patience ran out

#include "RestaurantFixture.h"

#include "engine/scene/ScriptRegistry.h"
#include "rules/VisitTables.h"

#include <climits>
#include <set>

namespace pk {
namespace {

using test::RestaurantFixture;

// Counts the log lines that contain the text, not its occurrences, so a line that has it twice
// counts once. Tests use it to prove that something happened exactly once, which a plain has()
// could not show.
int count(const test::LogRecorder& logs, std::string_view text) {
    int n = 0;
    for (const std::string& l : logs.lines)
        n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
}

class Visit : public RestaurantFixture {};

TEST_F(Visit, TheCardCanBeClosedFromTwoSecondsAndTheBubbleShowsTheOrder) {
    openLevel(1, 1, 10);
    // The two waits lie on either side of the two-second mark: the button is still off at about
    // 1.9 s and on at about 2.1 s.
    run(1.9f);
    EXPECT_FALSE(scene().find("closeTargetBtn").button->enabled);
    run(0.2f);
    EXPECT_TRUE(scene().find("closeTargetBtn").button->enabled);
    EXPECT_FLOAT_EQ(scene().find("TargetPrompt").localPosition().y, 0);

    serving().CloseTargetPrompt();
    EXPECT_FLOAT_EQ(scene().find("TargetPrompt").localPosition().y, 6);
    // This goes just past the half second between the closed card and the first step, so the
    // customer is already walking but has not arrived.
    run(0.6f);
    const std::string who = serving().customer->name();
    EXPECT_TRUE(animatorBool(who, "isWalking"));
    EXPECT_FALSE(gm().timePass) << "no patience is spent on the walk-in";
    // Three seconds of walking and one more until the bubble opens. The 0.1 s left over from the
    // wait above keeps the checks clear of the exact frame.
    run(3 + 1);
    EXPECT_FALSE(animatorBool(who, "isWalking"));
    EXPECT_FLOAT_EQ(scene().find(who).localPosition().x, -1);
    EXPECT_FLOAT_EQ(scene().find(who).localPosition().y, -0.5f) << "only x walks";

    const std::string shape = serving().shape, flavour = serving().flavor;
    EXPECT_EQ(gm().pizzaShape, shape);
    EXPECT_EQ(gm().pizzaFlavor, flavour);
    EXPECT_TRUE(gm().timePass);
    EXPECT_TRUE(serving().timeMeter->activeSelf());
    EXPECT_TRUE(scene().find(who + "Prompt").sprite->visible);
    EXPECT_TRUE(scene().find(who + "Prompt").button->enabled);
    // The loop goes through the shapes that were not ordered as well, since a pizza left over from
    // another order would be just as wrong as a missing one. The ordered reference twin is shown
    // at 0.75 of its size, while the others keep the scale of 1 they were built with.
    for (const std::string& s : test::kShapes) {
        bool ordered = s == shape;
        EXPECT_FLOAT_EQ(scene().find(who + "_" + s).localScale().x, ordered ? 1 : 0) << s;
        EXPECT_FLOAT_EQ(scene().find(s + "Pizza").localScale().x, ordered ? 1 : 0) << s;
        EXPECT_EQ(scene().find(s + "Pizza").polygonHit->enabled, ordered) << s;
        EXPECT_FLOAT_EQ(scene().find(s + "PizzaRef").localScale().x, ordered ? 0.75f : 1) << s;
        for (const std::string& f : test::kFlavours)
            EXPECT_EQ(scene().find(who + "_" + s + "_" + f).sprite->visible,
                      ordered && f == flavour)
                << s << " " << f;
    }
}

TEST_F(Visit, TheBubbleTakesTheChildToTheStationOnceAndTheBarKeepsCounting) {
    openLevel(1, 1, 10);
    closeCardAndWaitForOrder();
    const std::string bubble = serving().customer->name() + "Prompt";
    serving().LoadPrepScene();
    // Checked before another frame runs: the press itself must switch the button off, or a quick
    // second tap could start the trip again.
    EXPECT_FALSE(scene().find(bubble).button->enabled);
    run(0.6f);
    EXPECT_FLOAT_EQ(scene().find("sceneCamera").localPosition().x, -15);
    EXPECT_FLOAT_EQ(scene().find("referencePopUp").localPosition().y, 0);
    EXPECT_FLOAT_EQ(scene().find("timeMeterBg").localScale().x, 0);
    // The background of the meter is scaled away at the station, but the time must go on falling
    // there, so the remaining seconds are compared across one second of play.
    float left = timer().timeLeft;
    run(1);
    EXPECT_LT(timer().timeLeft, left);
}

TEST_F(Visit, EveryChoiceNamesTheCustomerShapeAndFlavourItDrewAndTheirBites) {
    openLevel(10, 4, 100);
    std::set<std::string> seen;
    // The choice is called directly, without the walk-in, so thirty draws cost no game time. Three
    // customers, four shapes and three flavours allow 36 different orders.
    for (int i = 0; i < 30; ++i) {
        serving().ChooseCharacterAndPizza();
        ServingScript& s = serving();
        // The drawn index and the stored result must agree. Reading with at() also makes an index
        // outside the list fail the test at once.
        EXPECT_EQ(s.customer, s.customers.at(s.randCustomer));
        EXPECT_EQ(s.shape, s.shapes.at(s.randShape));
        EXPECT_EQ(s.flavor, s.flavors.at(s.randFlavor));
        EXPECT_EQ(gm().pizzaShape, s.shape);
        EXPECT_EQ(s.depthMaskCounter, *depthMaskCounterFor(s.shape));
        EXPECT_TRUE(gm().customerArrived);
        EXPECT_FALSE(gm().customerServed);
        seen.insert(s.customer->name() + " " + s.shape + " " + s.flavor);
    }
    EXPECT_GT(seen.size(), 10u) << "the draws vary";
}

// --- The meal --------------------------------------------------------------------

class Meal : public RestaurantFixture {};

TEST_F(Meal, EachShapeTakesItsBitesAndTheStarsLastTwoComeTogether) {
    struct Case {
        const char* shape;
        int bites;
        int lastFrameBites; ///< shown by the frame of the last bite
    };
    for (Case c :
         {Case{"circle", 10, 1}, Case{"kitty", 10, 1}, Case{"heart", 8, 1}, Case{"star", 12, 2}}) {
        SCOPED_TRACE(c.shape);
        // A meal leaves coins, a walking customer and counters behind, so each shape starts in a
        // fresh restaurant.
        rebuild();
        openLevel(1, 1, 10);
        closeCardAndWaitForOrder();
        // The order was drawn at random, so the wanted shape is put in its place. The bite counter
        // has to change with it, because the meal's length and its number of bites follow from
        // that counter.
        serving().shape = c.shape;
        serving().depthMaskCounter = *depthMaskCounterFor(c.shape);
        handOver(60);

        int most = 0, grownInOneFrame = 0;
        // Eight seconds cover the longest meal, 6.3 s, and the reset that follows it. Counting
        // after each single frame is what reveals two bites that appear together.
        for (int f = 0; f < 60 * 8; ++f) {
            int before = shownBites();
            frames(1);
            most = std::max(most, shownBites());
            // When the reset hides the bites the difference is negative, so it cannot replace the
            // largest growth found so far. The star reaches 2 here, the other shapes 1.
            grownInOneFrame = std::max(grownInOneFrame, shownBites() - before);
        }
        EXPECT_EQ(most, c.bites);
        EXPECT_EQ(grownInOneFrame, c.lastFrameBites);
        EXPECT_EQ(shownBites(), 0) << "the reset after the meal hides the bites";
        EXPECT_TRUE(coinsOnCounter());
    }
}

TEST_F(Meal, TheRatingPopUpOpensAfterEachMealUntilRatedAndTheFirstMealCreatesTheKey) {
    // With rated set to false openLevel() writes no rating key, so the key found below can only
    // come from the meal.
    openLevel(1, 1, 10, /*rated=*/false);
    closeCardAndWaitForOrder();
    handOver(60);
    run(mealLength() + 1.7f);
    // Both checks are needed: the key has to exist, and its value of 0 has to leave the rating
    // open for the next meal.
    EXPECT_TRUE(progress::has(engine.store(), progress::IsRated));
    EXPECT_EQ(progress::get(engine.store(), progress::IsRated), 0);
    EXPECT_TRUE(serving().ratingMenu->activeSelf());
}

TEST_F(Meal, TheEmptyTrayLeavesTheCounterWithThePizzaAndIsShownAgainAtTheStation) {
    openLevel(1, 1, 10);
    closeCardAndWaitForOrder();
    const SceneObject& plate = scene().find("woodenPlate");
    handOver(60);
    // The three waits add up to mealLength() + 1.7 s. The tray is checked shortly after the
    // hand-over, when the coins appear, and once the reset has brought it back.
    run(0.1f);
    EXPECT_FALSE(plate.sprite->visible) << "no empty tray on the counter while the customer eats";
    run(mealLength() - 0.1f);
    EXPECT_FALSE(plate.sprite->visible) << "nor while the coins come";
    run(1.7f);
    EXPECT_TRUE(plate.sprite->visible);
    EXPECT_FLOAT_EQ(plate.localPosition().x, -15);
}

TEST_F(Meal, TheCustomerWalksOutTurnedAboutAndThePlateGoesBackToTheStation) {
    openLevel(1, 1, 10);
    closeCardAndWaitForOrder();
    const std::string who = serving().customer->name();
    handOver(60);
    // The walk-out starts 1.6 s after the meal, so this stops 0.1 s into it, with the customer
    // already turned but still on the way.
    run(mealLength() + 1.7f);
    EXPECT_FALSE(serving().ratingMenu->activeSelf()) << "rated already";
    EXPECT_TRUE(animatorBool(who, "isWalking"));
    // The rotation is a quaternion. Half a turn about y has a y part of 1 or -1, and both signs
    // stand for the same turn, hence the absolute value. No turn at all has w = 1, which is
    // checked at the end.
    EXPECT_NEAR(std::abs(scene().find(who).localRotation().y), 1, 1e-4f) << "turned about y";
    EXPECT_FLOAT_EQ(scene().find("woodenPlate").localPosition().x, -15);
    EXPECT_EQ(scene().find("woodenPlate").sprite->order, 2);
    // Together with the 1.7 s above this makes 4.8 s after the meal, just past the 4.6 s at which
    // the walk-out ends.
    run(3.1f);
    EXPECT_FLOAT_EQ(scene().find(who).localPosition().x, -6.9f);
    EXPECT_FALSE(animatorBool(who, "isWalking"));
    EXPECT_NEAR(scene().find(who).localRotation().w, 1, 1e-4f) << "facing forward again";
}

// --- Coins and the level result --------------------------------------------------

class LevelResult : public RestaurantFixture {
protected:
    void serveOne(float secondsLeft) {
        closeCardAndWaitForOrder();
        handOver(secondsLeft);
    }
    bool passedCard() { return serving().LevelPassedPrompt->activeSelf(); }
    bool failedCard() { return serving().LevelFailedPrompt->activeSelf(); }
};

TEST_F(LevelResult, WalkOutBeforeTheCoinTapWaitsForTheTapAndThenPasses) {
    progress::set(engine.store(), progress::TotalCoins, 10);
    openLevel(1, 1, 10);
    serveOne(60);
    // Nobody has tapped the coins when the customer is gone. The customer is counted, but the
    // level must stay undecided until the payment arrives.
    run(walkOutEnds() + 0.1f);
    EXPECT_EQ(gm().customerCount, 1);
    EXPECT_TRUE(logs.has("coins button not pressed yet"));
    EXPECT_FALSE(passedCard());

    serving().TakeCoins();
    EXPECT_FALSE(coinsOnCounter());
    // The payment is not immediate, so its result is read 1.1 s after the tap. Serving with 60 s
    // left pays 30 coins: the purse goes from 10 to 40, and the level's goal of 10 is met.
    run(1.1f);
    EXPECT_TRUE(passedCard());
    EXPECT_FALSE(failedCard());
    EXPECT_EQ(gm().earnedCoins, 30);
    EXPECT_EQ(gm().earnedCoinsInLevel, 30);
    EXPECT_EQ(progress::get(engine.store(), progress::TotalCoins), 40);
    EXPECT_EQ(scene().find("coinCountText").uiText->text, "40");
    EXPECT_EQ(progress::get(engine.store(), progress::LevelCompletedNo), 1);
    EXPECT_EQ(count(logs, "LevelCompleted"), 1);
}

TEST_F(LevelResult, CoinTapBeforeTheWalkOutPaysAtOnceAndTheWalkOutPasses) {
    openLevel(1, 1, 10);
    // Half as much patience as in the test before pays 20 coins instead of 30, which is still
    // above the goal of 10.
    serveOne(30);
    run(mealLength() + 0.1f);
    ASSERT_TRUE(coinsOnCounter());
    serving().TakeCoins();
    run(1.1f);
    EXPECT_EQ(gm().earnedCoinsInLevel, 20);
    // The coins are paid, but the customer is not counted before the walk-out is over, so no card
    // may open yet.
    EXPECT_EQ(gm().customerCount, 0);
    EXPECT_FALSE(passedCard());

    run(walkOutEnds() - mealLength());
    EXPECT_EQ(gm().customerCount, 1);
    EXPECT_TRUE(passedCard());
    EXPECT_EQ(count(logs, "LevelCompleted"), 1);
}

// The tap comes in the walk-out's last second, so the walk-out ends while the
// coins are still being paid: the payment decides, with its coins counted.
TEST_F(LevelResult, ATapJustBeforeTheWalkOutEndsDecidesOnceWithItsCoins) {
    openLevel(1, 1, 10);
    serveOne(60);
    // The tap falls 0.4 s before the end of the walk-out. The next 0.5 s lead 0.1 s past that end,
    // while the payment is still running, and another 0.6 s complete it.
    run(walkOutEnds() - 0.4f);
    serving().TakeCoins();
    run(0.5f);
    EXPECT_EQ(gm().customerCount, 1);
    EXPECT_FALSE(passedCard() || failedCard()) << "decided before the coins were paid";
    run(0.6f);
    EXPECT_TRUE(passedCard());
    EXPECT_EQ(count(logs, "LevelCompleted"), 1);
    // Both the walk-out and the payment could decide the level, so two more seconds leave room for
    // a second result that must not come.
    run(2);
    EXPECT_EQ(count(logs, "LevelCompleted"), 1);
}

TEST_F(LevelResult, TooFewCoinsFailTheLevelWithTheCoinsMessageAndResetAgain) {
    // One customer served with 60 s left brings 30 coins, short of the goal of 40. With no further
    // customer to come, the level fails on coins.
    openLevel(4, 1, 40);
    serveOne(60);
    run(mealLength() + 0.1f);
    serving().TakeCoins();
    run(walkOutEnds());
    EXPECT_TRUE(failedCard());
    EXPECT_FALSE(passedCard());
    EXPECT_TRUE(scene().find("lf_CoinsNotEnough").textMesh->visible);
    EXPECT_FALSE(scene().find("lf_TimeOver").textMesh->visible);
    EXPECT_TRUE(scene().find("lf_CoinsNotEnoughPicture").sprite->visible) << "its picture too";
    EXPECT_FALSE(scene().find("lf_TimeOverPicture").sprite->visible);
    EXPECT_TRUE(animatorBool("Body", "isSad"));
    EXPECT_EQ(gm().failedAdCount1, 1);
    EXPECT_EQ(progress::get(engine.store(), progress::LevelCompletedNo), 0);
    EXPECT_FALSE(serving().timeMeter->activeSelf());
}

TEST_F(LevelResult, TheNextCustomerComesHalfASecondAfterTheWalkOutWhenTheCoinsCameFirst) {
    openLevel(4, 2, 40);
    serveOne(60);
    run(mealLength() + 0.1f);
    serving().TakeCoins();
    // This stops 0.05 s before the walk-out ends. The waits below then reach 0.05 s, 0.45 s and
    // 0.55 s after it, so the next customer has to appear between the last two.
    run(walkOutEnds() - mealLength() - 0.1f - 0.05f);
    ASSERT_EQ(count(logs, "moveInCharacter"), 1);
    run(0.1f); // the walk-out ends
    EXPECT_EQ(gm().customerCount, 1);
    run(0.4f);
    EXPECT_EQ(count(logs, "moveInCharacter"), 1) << "not before half a second";
    run(0.1f);
    EXPECT_EQ(count(logs, "moveInCharacter"), 2);
    EXPECT_FALSE(passedCard() || failedCard());
}

TEST_F(LevelResult, APassCelebratesAndEverySecondPassShowsAnAd) {
    openLevel(1, 1, 10);
    // Starts above zero so that the check below can tell a counter cleared by the pass from one
    // that was never touched.
    gm().failedAdCount = 3;
    serveOne(60);
    run(mealLength() + 0.1f);
    serving().TakeCoins();
    run(walkOutEnds() - mealLength());
    ASSERT_TRUE(passedCard());
    EXPECT_EQ(gm().completeAdCount, 1);
    EXPECT_EQ(gm().completeAdCount1, 0);
    EXPECT_EQ(gm().failedAdCount, 0);
    // Which of the three moods is played is left open. The sum only demands that exactly one of
    // them is on.
    int excited = 0;
    for (const char* mood : {"isExcited1", "isExcited2", "isExcited3"})
        excited += animatorBool("Body", mood) ? 1 : 0;
    EXPECT_EQ(excited, 1);
    EXPECT_FALSE(animatorBool("Body", "isSad"));
    EXPECT_TRUE(scene().find("stars").particles->playing);
}

TEST_F(LevelResult, TheLastLevelsCardOffersNoNextLevel) {
    struct Case {
        int level;
        bool nextOffered;
    };
    for (Case c : {Case{12, true}, Case{13, false}}) {
        SCOPED_TRACE(c.level);
        rebuild();
        // One customer and ten coins let a single meal pass either level, so the level number
        // alone decides whether the next button is offered.
        openLevel(c.level, 1, 10);
        serveOne(60);
        run(mealLength() + 0.1f);
        serving().TakeCoins();
        run(walkOutEnds());
        ASSERT_TRUE(passedCard());
        // The button itself may be switched off here, so it is fetched with any(), which goes
        // through findAll.
        EXPECT_EQ(any("lp_nextBtn").activeSelf(), c.nextOffered);
        EXPECT_TRUE(any("lp_replayBtn").activeSelf());
    }
}

// A purse the file may hold after an edit, damage or a very long childhood:
// payments stop at the most a purse holds, and the panel shows it in full.
TEST_F(LevelResult, CoinsStopAtTheMostAPurseHoldsWhateverTheFileHeld) {
    struct Case {
        const char* what;
        int stored; ///< as written into the file
        int afterServing, afterVideo;
    };
    const int most = progress::kMostCoins;
    // Serving and the video each add 30. From 40 below the limit the first gives 10 below it, and
    // the second stops at the limit instead of 20 above. The negative value is what the largest
    // int plus 30 wraps round to; it counts as an empty purse, so the results are 30 and 60.
    const Case cases[] = {
        {"plenty of room", 10, 40, 70},
        {"nearly full", most - 40, most - 10, most},
        {"full", most, most, most},
        {"the largest int", INT_MAX, most, most},
        {"wrapped below zero", -2147483619, 30, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written under the key itself, to put a value into the store that the game's own payments
        // would not leave there.
        engine.store().set("TotalCoins", c.stored);
        openLevel(1, 1, 10);
        serveOne(60);
        serving().TakeCoins();
        run(1.1f);
        EXPECT_EQ(progress::get(engine.store(), progress::TotalCoins), c.afterServing);
        EXPECT_EQ(engine.store().get("TotalCoins"), c.afterServing) << "as stored";
        EXPECT_EQ(scene().find("coinCountText").uiText->text, std::to_string(c.afterServing));
        // The flag stands for a video watched to its end. The script has to notice it during its
        // frames and pay without any tap.
        gm().reward = true;
        frames(3);
        EXPECT_EQ(engine.store().get("TotalCoins"), c.afterVideo);
        EXPECT_EQ(scene().find("coinCountText").uiText->text, std::to_string(c.afterVideo));
        // Six digits drawn as wide as five, so the panel shows them all.
        const float shown = scene().find("coinCountText").localScale().x *
                            static_cast<float>(std::to_string(c.afterVideo).size());
        // Scale times the number of digits gives the width in full-size digits: six digits at 5/6
        // of their size are as wide as five. The extra 0.001 allows for float rounding.
        EXPECT_LE(shown, 5.001f);
    }
}

TEST_F(LevelResult, AWatchedVideoPaysThirtyCoinsOnceAndNotIntoTheLevel) {
    progress::set(engine.store(), progress::TotalCoins, 5);
    openLevel(1, 1, 10);
    gm().reward = true;
    // One frame would be enough to pay. The others would pay again if the flag were not cleared,
    // and the purse would then hold more than 5 + 30.
    frames(3);
    EXPECT_FALSE(gm().reward);
    EXPECT_EQ(progress::get(engine.store(), progress::TotalCoins), 35);
    EXPECT_EQ(scene().find("coinCountText").uiText->text, "35");
    EXPECT_EQ(gm().earnedCoins, 0);
    EXPECT_EQ(gm().earnedCoinsInLevel, 0);
}

// --- The cards' buttons ----------------------------------------------------------

class Cards : public RestaurantFixture {
protected:
    // Sets the counters directly, as if customers had been served, so that the buttons can be
    // tested without playing a level. The values are not zero, or clearing them would prove
    // nothing.
    void played(int customers, int coins) {
        gm().customerCount = customers;
        gm().earnedCoinsInLevel = coins;
        gm().earnedCoins = 30;
    }
    void expectCountersCleared() {
        EXPECT_EQ(gm().customerCount, 0);
        EXPECT_EQ(gm().earnedCoinsInLevel, 0);
        EXPECT_EQ(gm().earnedCoins, 0);
        EXPECT_TRUE(engine.sceneRequested());
    }
};

TEST_F(Cards, NextLevelFollowsTheStoredProgress) {
    struct Case {
        int stored;
        int levelNo, customerNo, coinNo;
        const char* line;
    };
    // The next level is the stored one plus one, whatever level is being played: 5 stored leads to
    // level 6. Its goal is ten coins per level number, and the customers grow by one after levels
    // 3, 6, 9 and 12.
    for (Case c : {Case{0, 1, 1, 10, "InBetween1&3"}, Case{2, 3, 1, 30, "InBetween1&3"},
                   Case{5, 6, 2, 60, "InBetween4&6"}, Case{8, 9, 3, 90, "InBetween7&9"},
                   Case{11, 12, 4, 120, "InBetween10&12"}, Case{12, 13, 5, 130, "In13"}}) {
        SCOPED_TRACE(c.stored);
        // The frame run in here also uses up the scene request of the case before, so the one
        // checked below belongs to this press.
        openLevel(1, 1, 10);
        progress::set(engine.store(), progress::LevelCompletedNo, c.stored);
        played(1, 30);
        serving().LoadNextLevel();
        expectCountersCleared();
        EXPECT_EQ(gm().levelNo, c.levelNo);
        EXPECT_EQ(gm().customerNo, c.customerNo);
        EXPECT_EQ(gm().coinNo, c.coinNo);
        EXPECT_TRUE(logs.has(c.line));
    }
}

TEST_F(Cards, NextLevelAfterTheLastLevelOpensTheMapAndKeepsTheLevel) {
    openLevel(13, 5, 130);
    // With the last level stored there is no row to move on to. The counters are still cleared,
    // but the level and its targets must stay as they were.
    progress::set(engine.store(), progress::LevelCompletedNo, 13);
    played(5, 150);
    serving().LoadNextLevel();
    expectCountersCleared();
    EXPECT_EQ(gm().levelNo, 13);
    EXPECT_EQ(gm().customerNo, 5);
    EXPECT_EQ(gm().coinNo, 130);
    EXPECT_TRUE(logs.has("showMap"));
}

TEST_F(Cards, EveryThirdNextLevelPressShowsAnAd) {
    openLevel(1, 1, 10);
    for (int press = 1; press <= 6; ++press)
        serving().LoadNextLevel();
    EXPECT_EQ(gm().adCount, 6);
    // Six presses give two ads, on the third and the sixth, while the first counter goes on
    // without starting over.
    EXPECT_EQ(gm().adCount1, 2);
}

TEST_F(Cards, ReplayKeepsTheLevelAndTakesItsRow) {
    struct Case {
        int level, customerNo, coinNo;
    };
    for (Case c : {Case{1, 1, 10}, Case{3, 1, 30}, Case{4, 2, 40}, Case{9, 3, 90}, Case{12, 4, 120},
                   Case{13, 5, 130}}) {
        SCOPED_TRACE(c.level);
        // Nine customers and 999 coins fit none of the rows, so the right targets afterwards can
        // only come from the replay's own lookup.
        openLevel(c.level, 9, 999);
        played(2, 50);
        serving().ReloadFunction();
        expectCountersCleared();
        EXPECT_EQ(gm().levelNo, c.level);
        EXPECT_EQ(gm().customerNo, c.customerNo);
        EXPECT_EQ(gm().coinNo, c.coinNo);
    }
}

TEST_F(Cards, MapAndHomeClearTheLevelAndGiftsClearNothing) {
    openLevel(2, 1, 20);
    played(1, 30);
    serving().ShowMap();
    expectCountersCleared();
    played(1, 30);
    serving().HomeFunction();
    expectCountersCleared();
    frames(1); // the unknown scenes fail to load here and the fixture stays

    played(1, 30);
    serving().OpenGiftScene();
    // Long enough for a delayed step to show itself. The gifts must neither ask for another scene
    // nor touch the counters, because the level goes on afterwards.
    run(0.4f);
    EXPECT_FALSE(engine.sceneRequested());
    EXPECT_EQ(gm().customerCount, 1);
    EXPECT_EQ(gm().earnedCoinsInLevel, 30);
}

// --- Patience ran out ------------------------------------------------------------

/// Stands in for the station: records that its steps were told to stop.
struct StationRecorder : Script {
    int stops = 0;
    void StopBaking() { ++stops; }
};

class TimeOut : public RestaurantFixture {
protected:
    // The recorder is registered with its method's name, so that the call can reach it by name as
    // it would the station. Its object is made after the restaurant and belongs to this scene
    // only: a rebuild() would drop it.
    TimeOut() {
        ScriptRegistry::shared()
            .add<StationRecorder>("StationRecorder")
            .method("StopBaking", &StationRecorder::StopBaking);
        scene().create("PreppingPizza").add<StationRecorder>();
    }
};

TEST_F(TimeOut, TheTickStartsAtTwentySecondsAndTheCustomerLeavesOnceAfterTheTime) {
    openLevel(4, 2, 40);
    // Values from an earlier customer, set so that the end of the test can show that a time-out
    // leaves them alone.
    gm().customerCount = 1;
    gm().earnedCoinsInLevel = 30;
    closeCardAndWaitForOrder();
    serving().LoadPrepScene();
    // The bar has already run for about 0.1 s, so roughly 20.1 s of the 120 are left here. The
    // next 0.3 s cross the twenty-second mark, and 20.1 s more use up the rest.
    run(99.8f);
    EXPECT_FLOAT_EQ(scene().find("tick_s").sound->volume, 1) << "scene's own volume until 20 s";
    run(0.3f);
    EXPECT_FLOAT_EQ(scene().find("tick_s").sound->volume, 0.5f);
    EXPECT_NEAR(gm().servedTime, 20.0f / 120, 0.01f);
    run(20.1f);
    EXPECT_FALSE(gm().timePass);
    EXPECT_EQ(count(logs, "TimesOver: True"), 1);
    EXPECT_EQ(scene().find("PreppingPizza").get<StationRecorder>()->stops, 1);
    EXPECT_FLOAT_EQ(scene().find("tick_s").sound->volume, 0);
    EXPECT_FLOAT_EQ(scene().find("sceneCamera").localPosition().x, 0);
    EXPECT_FALSE(serving().timeMeter->activeSelf());
    EXPECT_EQ(gm().failedAdCount1, 1);

    // The failed card opens about three seconds after the time-out, once the customer has walked
    // out.
    run(3.1f);
    EXPECT_TRUE(serving().LevelFailedPrompt->activeSelf());
    EXPECT_TRUE(scene().find("lf_TimeOver").textMesh->visible);
    EXPECT_FALSE(scene().find("lf_CoinsNotEnough").textMesh->visible);
    EXPECT_TRUE(scene().find("lf_TimeOverPicture").sprite->visible) << "its picture too";
    EXPECT_FALSE(scene().find("lf_CoinsNotEnoughPicture").sprite->visible);
    EXPECT_EQ(gm().customerCount, 1) << "a time-out keeps the level's counters";
    EXPECT_EQ(gm().earnedCoinsInLevel, 30);
    // The loop checks all three customers, so it need not know which one was drawn: nobody may be
    // left standing at the counter or still walking.
    for (const std::string& c : test::kCustomers) {
        EXPECT_FLOAT_EQ(scene().find(c).localPosition().x, -6.9f) << c;
        EXPECT_FALSE(animatorBool(c, "isWalking")) << c;
    }
    // One customer of two was still to come. Five more seconds would show a second time-out or a
    // walk-in that was wrongly left waiting.
    run(5);
    EXPECT_EQ(count(logs, "TimesOver"), 1);
    EXPECT_EQ(count(logs, "moveInCharacter"), 1) << "no next customer after a time-out";
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(TimeOut, ABubblePressedJustBeforeTheTimeOutDoesNotPanToTheStation) {
    openLevel(1, 1, 10);
    closeCardAndWaitForOrder();
    // Cutting the patience to 0.1 s puts the press right beside the time-out. The trip to the
    // station takes a moment to start, so it must be dropped, or the camera would leave the
    // counter while the customer walks out.
    timer().timeLeft = 0.1f;
    run(0.1f);
    serving().LoadPrepScene();
    run(1);
    EXPECT_EQ(gm().failedAdCount1, 1);
    EXPECT_FLOAT_EQ(scene().find("sceneCamera").localPosition().x, 0);
    EXPECT_FLOAT_EQ(scene().find("referencePopUp").localPosition().y, 6);
}

TEST_F(TimeOut, TheBarStandsStillWhileTheTimerIsPaused) {
    openLevel(1, 1, 10);
    closeCardAndWaitForOrder();
    gm().timePass = false; // a first-pizza guide
    float left = timer().timeLeft;
    // Four seconds with the flag off must not cost any patience. Switching it on again is enough
    // for the bar to go on from the same value.
    run(4);
    EXPECT_FLOAT_EQ(timer().timeLeft, left);
    gm().timePass = true;
    run(1);
    EXPECT_LT(timer().timeLeft, left);
}

} // namespace
} // namespace pk
