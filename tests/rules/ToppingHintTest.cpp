// The station's next useful tap, as the idle hint shows it, from the flags the
// station's per-frame check keeps.
#include "rules/ToppingHint.h"
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include <string>

namespace pk {
namespace {

// One row of the table: the state written into GameManager, and the tap expected back. The two
// rows with an empty tap expect a default-built ToppingTap, that is, no hint.
struct ToppingCase {
    const char* what;
    const char* flavour;
    const char* onPizza;  ///< letters: P(epperoni) T(omato) N (onion) M(ushroom) O(live) C(apsicum)
    const char* selected; ///< elementSelected
    ToppingTap tap;
};

void apply(const ToppingCase& c) {
    GameManager& g = GameManager::Instance();
    // The shape is fixed for the whole table, so the pizza in the expected taps is "starPizza". In
    // the last row the empty flavour alone stands for the missing order.
    g.pizzaShape = "star";
    g.pizzaFlavor = c.flavour;
    g.elementSelected = c.selected;
    const std::string on = c.onPizza;
    // A letter that is absent clears its flag, so nothing carries over from the row before: "PN"
    // sets pepperoni and onion and clears the other four.
    auto has = [&](char letter) { return on.find(letter) != std::string::npos; };
    g.pepperoniSelected = has('P');
    g.tomatoSelected = has('T');
    g.onionSelected = has('N');
    g.mushroomSelected = has('M');
    g.oliveSelected = has('O');
    g.capsicumSelected = has('C');
}

// A wrong vegetable outranks a missing one: "PTM" on a tomato pizza still lacks onion and olive,
// yet the expected tap is the reset button.
TEST(ToppingHint, ShowsTheFirstMissingVegetableThenThePizzaAndResetsAWrongOne) {
    const ToppingCase cases[] = {
        {"nothing yet: the pepperoni's icon, then the pizza",
         "tomato",
         "",
         "",
         {"pepperoniIcon", "pepperoniIcon", "starPizza"}},
        {"pepperoni chosen: a tap on the pizza",
         "tomato",
         "",
         "Pepperoni",
         {"pepperoniIcon", "starPizza", ""}},
        {"another vegetable chosen: still the pepperoni",
         "tomato",
         "",
         "Olive",
         {"pepperoniIcon", "pepperoniIcon", "starPizza"}},
        {"the flavour's own vegetable next",
         "mushroom",
         "PN",
         "",
         {"mushroomIcon", "mushroomIcon", "starPizza"}},
        {"the last one missing", "capsicum", "PNC", "", {"oliveIcon", "oliveIcon", "starPizza"}},
        {"a vegetable the recipe does not want: start again",
         "tomato",
         "PTM",
         "",
         {"resetPreparationBtn", "resetPreparationBtn", ""}},
        {"the recipe is met: nothing here (the done button is the next)", "tomato", "PTNO", "", {}},
        {"no order yet", "", "", "", {}},
    };
    // One reset serves the whole loop because apply overwrites each field that the rows vary.
    GameManager::resetForTests();
    for (const ToppingCase& c : cases) {
        SCOPED_TRACE(c.what);
        apply(c);
        ToppingTap tap = nextToppingTap(GameManager::Instance());
        EXPECT_EQ(tap.awake, c.tap.awake);
        EXPECT_EQ(tap.from, c.tap.from);
        EXPECT_EQ(tap.to, c.tap.to);
    }
}

} // namespace
} // namespace pk
