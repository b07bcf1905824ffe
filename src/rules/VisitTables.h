#pragma once
// What the order's shape and the customer's name decide during a visit: how
// many bites the pizza takes (as the bite-mask counter, one more than the
// bites) and where each customer stands to eat. Tables only; the meal itself
// is ServingScript's.

#include "engine/base/Math.h"

#include <array>
#include <optional>
#include <string_view>

namespace pk {

struct ShapeBites {
    std::string_view shape;
    int depthMaskCounter; ///< bites + 1: masks "eatMask1" .. counter - 1 are shown
};
inline constexpr std::array<ShapeBites, 4> kShapeBites{
    {{"circle", 11}, {"kitty", 11}, {"star", 13}, {"heart", 9}}};

/// The counter for `shape`; nothing for a shape the table lacks (the field keeps its value).
std::optional<int> depthMaskCounterFor(std::string_view shape);

/// Bites up to this one are half a second apart; later ones come together with
/// the end of the meal (the star's last two).
inline constexpr int kLastPausedBite = 10;

struct EatingPlace {
    std::string_view customer;
    Vec2 at; ///< local position
};
inline constexpr std::array<EatingPlace, 3> kEatingPlaces{
    {{"raccoon", {-1.7f, 1.0f}}, {"dog", {-1.32f, 1.27f}}, {"cat", {-1.4f, 1.27f}}}};

/// Where `customer` eats; nothing for another name (it eats where it stands).
std::optional<Vec2> eatingPlaceOf(std::string_view customer);

} // namespace pk
