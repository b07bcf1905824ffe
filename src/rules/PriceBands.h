#pragma once
// What a customer pays by the share of its patience left at the hand-over
// (GameManager.servedTime, 0..1): 30, 20 or 10 coins. Only the price; paying
// it into the purse is the restaurant's coin tap.

#include <array>

namespace pk {

struct PriceBand {
    float from; ///< lowest share of this band, included
    int coins;
};

/// Best band first. A share on a border (exactly 0.4 or 0.2) and a hand-over
/// before any time passed (exactly 1) pay the higher neighbouring band; a share
/// of 0 or less (served in the very frame the time ran out) still pays the last.
inline constexpr std::array<PriceBand, 3> kPriceBands{{{0.4f, 30}, {0.2f, 20}, {0.0f, 10}}};

/// Coins for `servedTime`; every share pays some band.
int coinsFor(float servedTime);

} // namespace pk
