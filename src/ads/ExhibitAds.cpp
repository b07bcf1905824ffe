/*
 * Drives the interstitial, display and video kits held by AdKits::shared(), testing each pointer
 * before use so that a null kit turns its calls into nothing. InitializeAllAds creates the banner
 * and interstitial that the later show, reveal and conceal calls work on. A rewarded show comes
 * back through HandleShowResult, which turns the outcome into a flag on GameManager.
 */
#include "ads/ExhibitAds.h"

#include "core/GameManager.h"
#include "engine/platform/Log.h"

namespace pk {
namespace {
constexpr const char* kRewardedPlacement = "rewardedVideo";
AdKits& kits() {
    return AdKits::shared();
}
} // namespace

// Holds the one instance for both Instance() and resetForTests(), which must act on the same
// pointer.
std::unique_ptr<ExhibitAds>& ExhibitAds::slot() {
    static std::unique_ptr<ExhibitAds> instance;
    return instance;
}

ExhibitAds& ExhibitAds::Instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<ExhibitAds>();
    return *s;
}

// References taken from Instance() before this dangle afterwards; the next Instance() call builds
// a new object with empty ids.
void ExhibitAds::resetForTests() {
    slot().reset();
}

void ExhibitAds::InitializeAllAds() {
    CacheStaticInterstitial();
    InitializeBanner();
    PrepareInterstitial();
    InitializeVideoAds();
}

void ExhibitAds::CacheStaticInterstitial() {
    if (kits().interstitial) kits().interstitial->cacheDefault();
}

void ExhibitAds::InitializeBanner() {
    if (!kits().display) return;
    // The unit id is handed over here, so bannerUnitId must be set before this runs.
    banner = kits().display->createBanner(bannerUnitId, BannerSize::Smart, BannerPosition::Bottom);
    banner->load(CreateAdvertisementRequest());
    banner->show();
}

void ExhibitAds::PrepareInterstitial() {
    if (!kits().display) return;
    interstitial = kits().display->createInterstitial(interstitialUnitId);
    interstitial->load(CreateAdvertisementRequest());
}

void ExhibitAds::InitializeVideoAds() {
    if (kits().video && kits().video->isSupported()) kits().video->initialize(videoGameId, false);
}

void ExhibitAds::ShowVideoInterstitial() {
    if (kits().video && kits().video->isReady()) kits().video->show({}, nullptr);
}

void ExhibitAds::ShowStaticInterstitial() {
    if (kits().interstitial) kits().interstitial->showDefault();
}

void ExhibitAds::ShowPreparedInterstitial() {
    if (interstitial && interstitial->isLoaded())
        interstitial->show();
    else
        ShowVideoInterstitial();
}

// Unlike ShowVideoInterstitial, this does not ask isReady() first. The callback holds a bare this,
// so the instance must outlive the show.
void ExhibitAds::ShowFallbackRewardedVideo() {
    if (!kits().video) return;
    kits().video->show(kRewardedPlacement, [this](ShowResult r) { HandleShowResult(r); });
}

void ExhibitAds::HandleShowResult(ShowResult result) {
    GameManager& gm = GameManager::Instance();
    // Skipped and Failed both set rewardedFailed; neither flag is cleared here.
    switch (result) {
    case ShowResult::Finished:
        gm.reward = true;
        log::info("Video completed - Offer a reward to the player");
        break;
    case ShowResult::Skipped:
        gm.rewardedFailed = true;
        log::warn("Video was skipped - Do NOT reward the player");
        break;
    case ShowResult::Failed:
        gm.rewardedFailed = true;
        // A failed ad is an expected outcome, not a fault of the game: the
        // line is the network's, but it must not count as a game error.
        log::warn("Video failed to show");
        break;
    }
}

void ExhibitAds::RevealBanner() {
    if (banner) banner->show();
}

void ExhibitAds::ConcealBanner() {
    if (banner) banner->hide();
}

} // namespace pk
