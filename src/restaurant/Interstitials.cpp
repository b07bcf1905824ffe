/*
 * Joins the counting rule to the ads facade: most of the decision is made by countAdEvent, and an
 * empty result shows nothing.
 */
#include "restaurant/Interstitials.h"

#include "ads/ExhibitAds.h"

namespace pk {

void countAdEventAndShow(const AdPlacement& placement) {
    auto ad = countAdEvent(GameManager::Instance(), placement);
    if (!ad) return;
    if (*ad == Interstitial::Static)
        ExhibitAds::Instance().ShowStaticInterstitial();
    else
        ExhibitAds::Instance().ShowVideoInterstitial();
}

} // namespace pk
