/*
 * Steps two counters chosen by member pointers: with every 2 and both at 0, event 2 gives Static,
 * event 4 Video.
 */
#include "rules/AdPlacements.h"

namespace pk {

std::optional<Interstitial> countAdEvent(GameManager& gm, const AdPlacement& placement) {
    int& events = gm.*placement.events;
    ++events;
    if (events % placement.every != 0) return std::nullopt;
    int& shown = gm.*placement.shown;
    ++shown;
    return shown % 2 != 0 ? Interstitial::Static : Interstitial::Video;
}

} // namespace pk
