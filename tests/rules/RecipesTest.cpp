/*
 * Checks the pizza recipes against the vegetable table: which toppings satisfy a flavour, which
 * flavours have no recipe, and whether the two tables agree. A match is exact, so one topping too
 * many fails just like one missing or swapped.
 */
#include "rules/Recipes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pk {
namespace {

// Builds the flags in the order of vegetables(), all false to begin with. A name the table doesn't
// know is skipped without an error, so a misspelt one acts like a missing topping.
Toppings with(std::vector<std::string_view> names) {
    Toppings t{};
    for (std::size_t i = 0; i < kVegetableCount; ++i)
        for (auto n : names)
            if (vegetables()[i].name == n) t[i] = true;
    return t;
}

TEST(Recipes, EachFlavourTakesExactlyItsOwnFourVegetables) {
    struct Case {
        const char* flavour;
        std::vector<std::string_view> onPizza;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"tomato", {"Pepperoni", "Tomato", "Onion", "Olive"}, true},
        {"tomato", {"Pepperoni", "Tomato", "Onion", "Olive", "Mushroom"}, false},
        {"tomato", {"Pepperoni", "Tomato", "Onion", "Olive", "Capsicum"}, false},
        {"tomato", {"Pepperoni", "Tomato", "Onion"}, false},
        {"tomato", {"Pepperoni", "Mushroom", "Onion", "Olive"}, false},
        {"mushroom", {"Pepperoni", "Mushroom", "Onion", "Olive"}, true},
        {"mushroom", {"Pepperoni", "Mushroom", "Onion", "Olive", "Tomato"}, false},
        {"mushroom", {"Mushroom", "Onion", "Olive"}, false},
        {"capsicum", {"Pepperoni", "Capsicum", "Onion", "Olive"}, true},
        {"capsicum", {"Pepperoni", "Capsicum", "Onion", "Olive", "Mushroom"}, false},
        {"capsicum", {"Pepperoni", "Capsicum", "Olive"}, false},
        {"capsicum", {}, false},
    };
    for (const Case& c : cases) {
        const Recipe* r = recipeFor(c.flavour);
        ASSERT_NE(r, nullptr) << c.flavour;
        EXPECT_EQ(matches(*r, with(c.onPizza)), c.matches)
            << c.flavour << " with " << c.onPizza.size() << " vegetables";
    }
}

TEST(Recipes, AFlavourNoCustomerOrdersHasNoRecipe) {
    EXPECT_EQ(recipeFor(""), nullptr);
    EXPECT_EQ(recipeFor("Tomato"), nullptr); // the vegetable's name, not the flavour's
    EXPECT_EQ(recipes().size(), 3u);
}

// A vegetable with an empty flavour may go on any pizza. For tomato, Pepperoni, Onion and Olive
// add 0 to own and Tomato adds 1; a total of 0 or 2 would mean the flavour's vegetable is absent
// or listed twice.
TEST(Recipes, EveryRecipeNamesOnlyKnownVegetablesAndItsOwnFlavourVegetable) {
    for (const Recipe& r : recipes()) {
        int own = 0;
        for (auto name : r.onPizza) {
            const Vegetable* v = vegetableNamed(name);
            ASSERT_NE(v, nullptr) << name;
            EXPECT_TRUE(v->flavour.empty() || v->flavour == r.flavour) << r.flavour << ": " << name;
            own += v->flavour == r.flavour;
        }
        EXPECT_EQ(own, 1) << r.flavour;
    }
}

} // namespace
} // namespace pk
