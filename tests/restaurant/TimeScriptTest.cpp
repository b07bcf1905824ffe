/*
 * Opens a level, waits for an order and checks the share of patience left: clearing timePass
 * freezes it, and choosing a new customer refills both the timer and its bar.
 */
#include "RestaurantFixture.h"

namespace pk {
namespace {

using test::RestaurantFixture;

class Patience : public RestaurantFixture {};

// 60 s left at the hand-over is half the bar, and it stays there.
TEST_F(Patience, TheShareLeftIsFrozenAtTheHandOver) {
    openLevel(1, 1, 10);
    closeCardAndWaitForOrder();
    run(60);
    gm().timePass = false;
    float share = gm().servedTime;
    EXPECT_NEAR(share, 0.5f, 0.01f);
    EXPECT_NEAR(any("timerImg").fillImage->amount, share, 1e-6f);
    run(10);
    EXPECT_FLOAT_EQ(gm().servedTime, share);
}

TEST_F(Patience, EachNewCustomerGetsTheFullTimeWhateverTheSceneGave) {
    openLevel(4, 2, 40);
    // Leftovers unlike a full timer, so the 120, 120 and 1 below can only come from
    // ChooseCharacterAndPizza.
    timer().maxTime = 30;
    timer().timeLeft = 3;
    any("timerImg").fillImage->amount = 0.1f;
    serving().ChooseCharacterAndPizza();
    EXPECT_FLOAT_EQ(timer().maxTime, 120);
    EXPECT_FLOAT_EQ(timer().timeLeft, 120);
    EXPECT_FLOAT_EQ(any("timerImg").fillImage->amount, 1);
}

} // namespace
} // namespace pk
