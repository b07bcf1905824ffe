#pragma once
// The six vegetables of the preparation station and the recipe of each flavour:
// which vegetables must lie on the pizza and which must not before it may be
// baked. Data only, in one place; the station's per-frame check and the bake
// read it. Not the kitchen's vegetables (those are cut, not placed).

#include "core/GameManager.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace pk {

struct Vegetable {
    std::string_view name;    ///< "Pepperoni": `elementSelected`, and S + name + "Layer"
    std::string_view icon;    ///< its icon button, "pepperoniIcon"
    bool GameManager::*flag;  ///< "the pizza carries at least one", `pepperoniSelected`
    std::string_view tag;     ///< the tag its pieces carry, "instantiatedPepperonis"
    int bakedOrder;           ///< sorting order of its pieces while the pizza bakes
    std::string_view flavour; ///< the one flavour it belongs to; "" when on every pizza
};

inline constexpr std::size_t kVegetableCount = 6;

/// In the order the per-frame check visits them: Pepperoni, Tomato, Onion,
/// Mushroom, Olive, Capsicum.
const std::array<Vegetable, kVegetableCount>& vegetables();
/// The vegetable `elementSelected` names, or null ("" and anything unknown).
const Vegetable* vegetableNamed(std::string_view name);

struct Recipe {
    std::string_view flavour;              ///< "tomato", "mushroom", "capsicum"
    std::vector<std::string_view> onPizza; ///< vegetable names; every other one must be absent
};

/// One row per flavour a customer can order.
const std::vector<Recipe>& recipes();
/// The row of `flavour`, or null for a flavour no customer orders.
const Recipe* recipeFor(std::string_view flavour);

/// Which vegetables lie on the pizza, in vegetables() order.
using Toppings = std::array<bool, kVegetableCount>;

/// Exactly the recipe's vegetables are present: one piece counts as much as ten.
bool matches(const Recipe& recipe, const Toppings& present);

} // namespace pk
