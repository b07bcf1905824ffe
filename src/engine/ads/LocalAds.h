#pragma once
// Local stand-ins for the ad networks (desktop builds, tests). Mode "test"
// draws clearly labelled test ads over the game as scene objects of their own
// (kept across scene loads): a thin banner strip, a full-screen interstitial
// card whose close button "adCloseBtn" appears after a few seconds, and a
// rewarded card that counts 5 s down to "finished" with a skip button
// "adSkipBtn". Mode "off" shows nothing and reports nothing ready.
// Fill decides readiness: "always", "never" (no fill), "fail" (ready, but
// showing fails). While a card is up the game runs on underneath; touches go
// to the card.

#include "engine/ads/AdKits.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

class Engine;
class SceneObject;

enum class AdKind { Banner, Static, Video, DisplayInterstitial, Rewarded };
enum class AdFill { Always, Never, Fail };

/// "banner", "static", "video", "display-interstitial", "rewarded"; false if unknown.
bool parseAdKind(std::string_view text, AdKind& out);
bool parseAdFill(std::string_view text, AdFill& out);

class LocalAds final : public DisplayNetwork, public VideoNetwork, public InterstitialNetwork {
public:
    /// Seconds before an interstitial card offers its close button.
    static constexpr float kCloseDelay = 3;
    /// Seconds a rewarded card runs before it counts as watched.
    static constexpr float kRewardedLength = 5;

    LocalAds(Engine& engine, bool enabled, AdFill fill);
    ~LocalAds() override;

    void setFill(AdFill fill) { m_fill = fill; }
    /// The banner strip's sorting order among the interface: by default above
    /// all of it; the game puts it under its own cards and shades.
    void setBannerOrder(int order);
    AdFill fill() const { return m_fill; }
    bool enabled() const { return m_enabled; }
    /// A card (or the banner) of this kind is on screen now.
    bool onScreen(AdKind kind) const;
    /// A test card is up (the banner does not count); one answer for all three networks.
    bool showingFullScreen() const override { return !m_open.empty(); }
    /// How many ads of this kind were shown in this run.
    int shownCount(AdKind kind) const { return m_shown[static_cast<int>(kind)]; }

    // DisplayNetwork
    std::unique_ptr<Banner> createBanner(const std::string& unitId, BannerSize,
                                         BannerPosition) override;
    std::unique_ptr<DisplayInterstitial> createInterstitial(const std::string& unitId) override;
    RewardedVideoAd& rewardedVideo() override;
    void setPauseWhileShowing(bool pause) override { m_pauseWhileShowing = pause; }

    // VideoNetwork
    bool isSupported() const override { return m_enabled; }
    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement, std::function<void(ShowResult)> onResult) override;

    // InterstitialNetwork
    void cacheDefault() override;
    void showDefault() override;

    // Used by the cards.
    void cardClosed(AdKind kind, bool finished, std::uint64_t cardId);

    class Card;

private:
    class LocalBanner;
    class LocalInterstitial;
    class LocalRewarded;
    bool canFill() const { return m_enabled && m_fill != AdFill::Never; }
    /// Puts a card on screen; `done(finished)` runs when it closes.
    void openCard(AdKind kind, std::function<void(bool finished)> done);
    void post(std::function<void()> fn);
    void showBannerStrip(bool visible);

    Engine& m_engine;
    bool m_enabled;
    AdFill m_fill;
    bool m_pauseWhileShowing = false;
    bool m_videoInitialised = false;
    bool m_staticCached = false;
    std::array<int, 5> m_shown{};
    std::unique_ptr<LocalRewarded> m_rewarded;
    struct OpenCard {
        std::uint64_t id;
        AdKind kind;
        std::function<void(bool)> done;
    };
    std::vector<OpenCard> m_open;
    std::uint64_t m_bannerId = 0;
    int m_bannerOrder;
};

/// Registers the card script type ("AdCard") the local ads use.
void registerAdCardScript(class ScriptRegistry& registry);

} // namespace pk
