/*
 * Scans the bands from the top down, so 0.25 earns 20.
 */
#include "rules/PriceBands.h"

namespace pk {

int coinsFor(float servedTime) {
    for (const PriceBand& band : kPriceBands)
        if (servedTime >= band.from) return band.coins;
    return kPriceBands.back().coins;
}

} // namespace pk
