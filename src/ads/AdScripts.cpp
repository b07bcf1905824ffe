/*
 * Connects a scene's ad scripts to two shared objects: ExhibitAds, which shows interstitials and a
 * fallback video, and the display network's rewarded video. RewardedVideoScript::start fetches the
 * video object, asks for a first load and installs the handlers; later shows and loads go through
 * that pointer. The outcome comes back as flags in GameManager, not through the script.
 */
#include "ads/AdScripts.h"

#include "ads/AdvertisementScript.h"
#include "ads/ExhibitAds.h"
#include "ads/RewardedVideoScript.h"
#include "core/GameManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"

namespace pk {

std::string RewardedVideoScript::outputMessage;

void AdvertisementScript::start() {
    ExhibitAds& ads = ExhibitAds::Instance();
    // The ids are written at each start, while isForemost, kept in the shared object, makes later
    // starts skip the set-up.
    ads.bannerUnitId = BannerID;
    ads.interstitialUnitId = InterstitialID;
    if (!ads.isForemost) {
        ads.InitializeAllAds();
        ads.isForemost = true;
    }
}

void AdvertisementScript::ShowStatic() {
    log::debug("showing the static interstitial");
    ExhibitAds::Instance().ShowStaticInterstitial();
}

void AdvertisementScript::ShowPrepared() {
    log::debug("showing the prepared interstitial");
    ExhibitAds::Instance().ShowPreparedInterstitial();
}

void RewardedVideoScript::start() {
    DisplayNetwork* display = AdKits::shared().display;
    // Without a display network this start leaves rewardedVideo unassigned. While it is null, a
    // request does nothing and a show uses the fallback.
    if (!display) return;
    rewardedVideo = &display->rewardedVideo();
    RequestRewardedVideo();
    display->setPauseWhileShowing(true);
    // The handlers only set flags and write lines; the scenes act on the flags.
    // They must not reach into this script: it may be gone when an event arrives.
    RewardedVideoAd::Handlers& h = rewardedVideo->handlers;
    h.rewarded = [] { GameManager::Instance().reward = true; };
    h.loaded = [] { log::debug("HandleRewardBasedVideoLoaded event received"); };
    h.failedToLoad = [](const std::string& message) {
        log::debug("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    };
    h.opened = [] { log::debug("HandleRewardBasedVideoOpened event received"); };
    h.started = [] { log::debug("HandleRewardBasedVideoStarted event received"); };
    h.closed = [] { log::debug("HandleRewardBasedVideoClosed event received"); };
    h.leftApplication = [] {
        log::debug("HandleRewardBasedVideoLeftApplication event received");
        // Leaving the application sets a flag of its own; the reward flag is not touched here.
        GameManager::Instance().rewardedFailed = true;
    };
}

void RewardedVideoScript::ShowRewardedVideo() {
    if (rewardedVideo && rewardedVideo->isLoaded()) {
        rewardedVideo->show();
    } else {
        ExhibitAds::Instance().ShowFallbackRewardedVideo();
        log::debug("Reward based video ad is not ready yet");
    }
}

// Needs no script at hand, since it looks up the one on "adObject" itself; it throws
// MissingPartError if that object has none.
void RewardedVideoScript::showAndLoadNext(Scene& scene) {
    SceneObject& holder = scene.find("adObject");
    auto* video = holder.get<RewardedVideoScript>();
    if (!video) throw MissingPartError(holder.name(), "RewardedVideoScript");
    video->ShowRewardedVideo();
    // Asked for after the show, so that isLoaded() was judged on the video requested earlier.
    video->RequestRewardedVideo();
}

void RewardedVideoScript::RequestRewardedVideo() {
    // adUnitId is read at each load, so a changed id counts from the next request.
    if (rewardedVideo)
        rewardedVideo->load(ExhibitAds::Instance().CreateAdvertisementRequest(), adUnitId);
}

void registerAdScripts(ScriptRegistry& registry) {
    registry.add<AdvertisementScript>("AdvertisementScript")
        .field("BannerID", &AdvertisementScript::BannerID)
        .field("InterstitialID", &AdvertisementScript::InterstitialID);
    registry.add<RewardedVideoScript>("RewardedVideoScript")
        .field("adUnitId", &RewardedVideoScript::adUnitId)
        .method("ShowRewardedVideo", &RewardedVideoScript::ShowRewardedVideo)
        .method("RequestRewardedVideo", &RewardedVideoScript::RequestRewardedVideo);
}

} // namespace pk
