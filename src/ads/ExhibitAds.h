#pragma once
// The one door to every ad of the game: sets the three networks up once per
// run and shows their interstitials, banner and rewarded videos, falling back
// from one network to another where one has nothing ready. Ad calls never fail
// visibly and the game never waits for an ad.

#include "engine/ads/AdKits.h"

#include <memory>
#include <string>

namespace pk {

class ExhibitAds {
public:
    static ExhibitAds& Instance();

    int ExhibitAdCounter = 0; ///< kept for saved builds; nothing uses it
    bool isForemost = false;  ///< all ads set up in this run
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::unique_ptr<Banner> banner;
    std::unique_ptr<DisplayInterstitial> interstitial;

    void InitializeAllAds();
    void CacheStaticInterstitial();
    void InitializeBanner();
    void PrepareInterstitial();
    void InitializeVideoAds();
    void ShowVideoInterstitial();
    void ShowStaticInterstitial();
    void ShowPreparedInterstitial();
    void ShowFallbackRewardedVideo();
    void HandleShowResult(ShowResult result);
    AdRequest CreateAdvertisementRequest() const { return AdRequest{}; }
    void RevealBanner();
    void ConcealBanner();

    /// The video network's game id (a setting; the app copies it in at start-up).
    std::string videoGameId;
    /// Starts this run over (tests): forgets the banner and interstitial.
    static void resetForTests();

private:
    static std::unique_ptr<ExhibitAds>& slot();
};

} // namespace pk
