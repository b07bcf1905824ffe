#pragma once
// Showing the interstitial a placement earns: counts the placement's event
// (rules/AdPlacements) and hands the ad it earns, if any, to the ads facade.

#include "rules/AdPlacements.h"

namespace pk {

/// Counts the event and shows the ad it earns through the ads facade.
void countAdEventAndShow(const AdPlacement& placement);

} // namespace pk
