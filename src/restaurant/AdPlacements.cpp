/*
 * Counts a placement's events and picks the interstitial, if any, that the latest one earns; the
 * counters live in GameManager and are reached through the placement's member pointers.
 */
#include "restaurant/AdPlacements.h"

#include "ads/ExhibitAds.h"

namespace pk {

std::optional<Interstitial> countAdEvent(GameManager& gm, const AdPlacement& placement) {
    int& events = gm.*placement.events;
    ++events;
    // `every` must not be 0, as it divides.
    if (events % placement.every != 0) return std::nullopt;
    int& shown = gm.*placement.shown;
    ++shown;
    // With `every` 3 and counters from 0, events 3, 6 and 9 give Static, Video, Static.
    return shown % 2 != 0 ? Interstitial::Static : Interstitial::Video;
}

void countAdEventAndShow(const AdPlacement& placement) {
    auto ad = countAdEvent(GameManager::Instance(), placement);
    if (!ad) return;
    if (*ad == Interstitial::Static)
        ExhibitAds::Instance().ShowStaticInterstitial();
    else
        ExhibitAds::Instance().ShowVideoInterstitial();
}

} // namespace pk
