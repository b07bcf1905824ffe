/*
 * Holds the vegetable and recipe tables and compares a pizza with them. Recipes refer to
 * vegetables by name, and `matches` joins the two tables through those names, so a name spelt
 * differently in one of them would make that vegetable count as unwanted. A vegetable's position
 * in its table is also its index in `Toppings`, so reordering the rows changes what each flag
 * means.
 */
#include "rules/Recipes.h"

#include <algorithm>

namespace pk {

const std::array<Vegetable, kVegetableCount>& vegetables() {
    using G = GameManager;
    // In the oven the pieces lie in front of the melted cheese, each vegetable on
    // its own order so the pieces of one kind never cut through another's.
    static const std::array<Vegetable, kVegetableCount> table = {{
        {"Pepperoni", "pepperoniIcon", &G::pepperoniSelected, "instantiatedPepperonis", 56, ""},
        {"Tomato", "tomatoIcon", &G::tomatoSelected, "instantiatedTomatos", 58, "tomato"},
        {"Onion", "onionIcon", &G::onionSelected, "instantiatedOnions", 57, ""},
        {"Mushroom", "mushroomIcon", &G::mushroomSelected, "instantiatedMushrooms", 58, "mushroom"},
        {"Olive", "oliveIcon", &G::oliveSelected, "instantiatedOlives", 59, ""},
        {"Capsicum", "capsicumIcon", &G::capsicumSelected, "instantiatedCapsicums", 58, "capsicum"},
    }};
    return table;
}

const Vegetable* vegetableNamed(std::string_view name) {
    for (const Vegetable& v : vegetables())
        if (v.name == name) return &v;
    return nullptr;
}

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> table = {
        {"tomato", {"Pepperoni", "Tomato", "Onion", "Olive"}},
        {"mushroom", {"Pepperoni", "Mushroom", "Onion", "Olive"}},
        {"capsicum", {"Pepperoni", "Capsicum", "Onion", "Olive"}},
    };
    return table;
}

const Recipe* recipeFor(std::string_view flavour) {
    for (const Recipe& r : recipes())
        if (r.flavour == flavour) return &r;
    return nullptr;
}

// The tomato recipe wants indices 0, 1, 2 and 4, so a mushroom lying there as well fails at i = 3.
bool matches(const Recipe& recipe, const Toppings& present) {
    for (std::size_t i = 0; i < kVegetableCount; ++i) {
        bool wanted =
            std::ranges::find(recipe.onPizza, vegetables()[i].name) != recipe.onPizza.end();
        // One test covers both faults: a wanted vegetable that is missing and an unwanted one that
        // is present.
        if (present[i] != wanted) return false;
    }
    return true;
}

} // namespace pk
