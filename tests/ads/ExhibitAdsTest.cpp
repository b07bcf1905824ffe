/*
 * Runs the ExhibitAds facade against LocalAds in a live engine and checks which ads are shown and
 * which reward flags GameManager ends up with. The tests steer the outcome through the fill
 * setting, call the facade, then step frames, since results are delivered between frames. The
 * facade, GameManager and AdKits are shared state, so the fixture sets them up afresh before each
 * test.
 */
#include "../engine/Fixture.h"

#include "ads/ExhibitAds.h"
#include "core/GameManager.h"
#include "engine/ads/LocalAds.h"

namespace pk {
namespace {

// The ads facade over the local networks, in a running engine.
class Ads : public test::EngineFixture {
protected:
    Ads() : ads(engine, true, AdFill::Always) {
        registerAdCardScript(ScriptRegistry::shared());
        GameManager::resetForTests();
        ExhibitAds::resetForTests();
        AdKits::shared() = {&ads, &ads, &ads, nullptr};
    }
    // AdKits holds raw pointers to the ads member, so they are cleared before that member is
    // destroyed.
    ~Ads() override {
        AdKits::shared() = {};
        ExhibitAds::resetForTests();
    }
    /// Closes every card on screen, as a player tapping the close button would.
    void closeCards() {
        while (SceneObject* card = scene().tryFind("adCard")) {
            card->send("Close");
            // The frames let the closed card leave the scene; until then tryFind could return the
            // same one again.
            frames(2);
        }
    }
    LocalAds ads;
};

TEST_F(Ads, PreparedInterstitialFallsBackToTheVideoAdOnlyWhenReady) {
    struct Case {
        bool interstitialLoaded;
        AdFill videoFill;
        AdKind expected;
        bool shown;
    };
    for (Case c : {Case{true, AdFill::Always, AdKind::DisplayInterstitial, true},
                   Case{false, AdFill::Always, AdKind::Video, true},
                   Case{false, AdFill::Never, AdKind::Video, false}}) {
        // Without the reset, an interstitial prepared by one case could serve the next.
        ExhibitAds::resetForTests();
        ExhibitAds& ex = ExhibitAds::Instance();
        ads.setFill(c.interstitialLoaded ? AdFill::Always : AdFill::Never);
        ex.InitializeVideoAds();
        ex.PrepareInterstitial();
        // The fill can change between preparing and showing: in the second case the interstitial
        // meets Never, then the video meets Always, so the video count rises by 1.
        ads.setFill(c.interstitialLoaded ? AdFill::Always : c.videoFill);
        // Counts run on from case to case, so only the difference is compared.
        int before = ads.shownCount(c.expected);
        ex.ShowPreparedInterstitial();
        EXPECT_EQ(ads.shownCount(c.expected) - before, c.shown ? 1 : 0)
            << "interstitial loaded " << c.interstitialLoaded;
        closeCards();
    }
}

TEST_F(Ads, SkippedFallbackVideoGrantsNothingAndAFinishedOneGrantsOnce) {
    ExhibitAds& ex = ExhibitAds::Instance();
    ex.InitializeVideoAds();
    GameManager& gm = GameManager::Instance();

    ex.ShowFallbackRewardedVideo();
    ASSERT_TRUE(ads.onScreen(AdKind::Rewarded));
    scene().find("adCard").send("Skip");
    frames(3);
    EXPECT_FALSE(gm.reward);
    EXPECT_TRUE(gm.rewardedFailed);

    ex.ShowFallbackRewardedVideo();
    // Enough frames to play the video through at 60 a second, with 5 to spare.
    frames(static_cast<int>(60 * LocalAds::kRewardedLength) + 5);
    EXPECT_TRUE(gm.reward);
    EXPECT_TRUE(logs.has("Video completed - Offer a reward to the player"));
}

TEST_F(Ads, ResultsArriveBetweenFramesNotInsideTheCall) {
    ExhibitAds& ex = ExhibitAds::Instance();
    ads.setFill(AdFill::Fail);
    ex.InitializeVideoAds();
    ex.ShowFallbackRewardedVideo();
    EXPECT_FALSE(GameManager::Instance().rewardedFailed);
    frames(1);
    EXPECT_TRUE(GameManager::Instance().rewardedFailed);
    EXPECT_TRUE(logs.has("Video failed to show"));
}

TEST_F(Ads, OffModeShowsNothingAndReportsNothingReady) {
    LocalAds off(engine, false, AdFill::Always);
    // Replaces the fixture's kits, so the counts below belong to the switched-off instance.
    AdKits::shared() = {&off, &off, &off, nullptr};
    ExhibitAds& ex = ExhibitAds::Instance();
    ex.InitializeAllAds();
    ex.ShowPreparedInterstitial();
    ex.ShowStaticInterstitial();
    frames(2);
    EXPECT_FALSE(off.isReady({}));
    for (AdKind k : {AdKind::Banner, AdKind::Static, AdKind::Video, AdKind::DisplayInterstitial})
        EXPECT_EQ(off.shownCount(k), 0);
}

} // namespace
} // namespace pk
