/*
 * Checks the rules that close a customer's visit, pick the next customer and set the bites per
 * shape. They are plain functions, so the tests pass in values and need neither scene nor frames.
 */
#include "restaurant/LevelCheck.h"
#include "restaurant/CustomerChoice.h"
#include "rules/VisitTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace pk {
namespace {

// Turns a result into text so that a failed check prints words. The switch has no default, which
// lets the compiler warn when a value is added; "?" is for a number outside the enum.
const char* name(VisitClose v) {
    switch (v) {
    case VisitClose::Wait:
        return "wait";
    case VisitClose::NextCustomer:
        return "next customer";
    case VisitClose::LevelResult:
        return "level result";
    }
    return "?";
}

// Both orders of the two closing events, for the last customer and for one
// with customers still to come: exactly one of the two events acts.
TEST(LevelCheck, WhicheverOfWalkOutAndPaymentComesLastActsAndOnlyIt) {
    struct Case {
        const char* order;
        int customerNo;
        VisitClose walkOut;
        VisitClose coins;
    };
    const std::vector<Case> cases{
        {"coins before walk-out, last customer", 1, VisitClose::LevelResult, VisitClose::Wait},
        {"walk-out before coins, last customer", 1, VisitClose::Wait, VisitClose::LevelResult},
        {"coins before walk-out, more to come", 2, VisitClose::NextCustomer, VisitClose::Wait},
        {"walk-out before coins, more to come", 2, VisitClose::Wait, VisitClose::NextCustomer},
    };
    for (const Case& c : cases) {
        // The order is read from the text, so a new row must start with "coins" when the coins
        // come first.
        bool coinsFirst = std::string_view(c.order).starts_with("coins");
        // The customer count includes the customer once its walk-out has ended.
        VisitClose atWalkOut = afterWalkOut(1, c.customerNo, /*coinsPending=*/!coinsFirst);
        // For the last customer with coins first, afterCoins sees 0 of 1 and waits, then
        // afterWalkOut sees 1 of 1 and gives the level result.
        VisitClose atCoins = afterCoins(coinsFirst ? 0 : 1, c.customerNo, false,
                                        /*customerGone=*/!coinsFirst);
        EXPECT_STREQ(name(atWalkOut), name(c.walkOut)) << c.order;
        EXPECT_STREQ(name(atCoins), name(c.coins)) << c.order;
    }
}

TEST(LevelCheck, CoinsStillBeingPaidHoldTheWalkOutBack) {
    EXPECT_EQ(afterWalkOut(1, 1, /*coinsPending=*/true), VisitClose::Wait);
    EXPECT_EQ(afterCoins(1, 1, false, /*customerGone=*/true), VisitClose::LevelResult);
}

TEST(CustomerChoice, ARepeatedDrawTakesTheNeighbourBelowWithoutBecomingTheLastDrawn) {
    struct Case {
        int prev, draw, customer, prevAfter;
    };
    // A prev of -1 means nobody was drawn yet. Drawing 1 after 1 gives 0, and 0 after 0 wraps
    // round to 2; prev keeps the drawn number.
    const std::vector<Case> cases{
        {-1, 0, 0, 0}, {-1, 2, 2, 2}, {0, 0, 2, 0}, {1, 1, 0, 1}, {2, 2, 1, 2}, {0, 2, 2, 2},
    };
    for (const Case& c : cases) {
        int prev = c.prev;
        EXPECT_EQ(customerAfter(c.draw, prev), c.customer) << c.prev << " then " << c.draw;
        EXPECT_EQ(prev, c.prevAfter) << c.prev << " then " << c.draw;
    }
}

TEST(CustomerChoice, TheSubstituteMayComeTwiceInARow) {
    // The first call sends 2 in place of the repeated 0 but leaves prev at 0, so drawing 2 next is
    // no repeat.
    int prev = 0;
    EXPECT_EQ(customerAfter(0, prev), 2);
    EXPECT_EQ(customerAfter(2, prev), 2);
}

TEST(VisitTables, BitesPerShapeAndAnUnknownShapeHasNone) {
    struct Case {
        const char* shape;
        int bites;
    };
    // The counter is one more than the bites, so the circle's 10 bites give 11.
    for (Case c : {Case{"circle", 10}, Case{"kitty", 10}, Case{"star", 12}, Case{"heart", 8}})
        EXPECT_EQ(depthMaskCounterFor(c.shape), c.bites + 1) << c.shape;
    EXPECT_FALSE(depthMaskCounterFor("square"));
    EXPECT_FALSE(eatingPlaceOf("owl"));
}

} // namespace
} // namespace pk
