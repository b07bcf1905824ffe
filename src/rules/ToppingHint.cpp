/*
 * Derives the next tap from the pizza's flags and its recipe, removal before addition.
 */
#include "rules/ToppingHint.h"

#include "rules/Recipes.h"

#include <algorithm>

namespace pk {

ToppingTap nextToppingTap(const GameManager& game) {
    const Recipe* recipe = recipeFor(game.pizzaFlavor);
    if (!recipe) return {};
    const std::string pizza = game.pizzaShape + "Pizza";
    auto wanted = [&](const Vegetable& v) {
        return std::ranges::find(recipe->onPizza, v.name) != recipe->onPizza.end();
    };
    // Adding vegetables cannot make the pizza match while an unwanted one lies there.
    for (const Vegetable& v : vegetables())
        if (game.*v.flag && !wanted(v)) return {"resetPreparationBtn", "resetPreparationBtn", ""};
    for (const Vegetable& v : vegetables()) {
        if (game.*v.flag || !wanted(v)) continue;
        const std::string icon(v.icon);
        // On a tomato pizza with only Pepperoni, Tomato is next: its icon first, then the pizza
        // once it is chosen.
        if (game.elementSelected == v.name) return {icon, pizza, ""};
        return {icon, icon, pizza};
    }
    return {};
}

} // namespace pk
