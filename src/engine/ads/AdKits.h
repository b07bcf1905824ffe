#pragma once
// What the game asks of the three ad networks and the analytics service, as
// small interfaces of our own. Desktop builds put local stand-ins behind them
// (LocalAds); an Android build puts the real networks' kits behind the same
// interfaces without touching the game. Events and results always arrive on
// the main thread between frames (Engine::post), never inside the call.

#include <functional>
#include <memory>
#include <string>

namespace pk {

/// The display network's ad request: empty (no keywords, no test devices).
struct AdRequest {};

enum class BannerSize { Smart };
enum class BannerPosition { Bottom };

class Banner {
public:
    virtual ~Banner() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

class DisplayInterstitial {
public:
    virtual ~DisplayInterstitial() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

/// The display network's one rewarded-video object. Handlers may be replaced.
class RewardedVideoAd {
public:
    struct Handlers {
        std::function<void()> rewarded;
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opened;
        std::function<void()> started;
        std::function<void()> closed;
        std::function<void()> leftApplication;
    };
    virtual ~RewardedVideoAd() = default;
    virtual void load(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    Handlers handlers;
};

class DisplayNetwork {
public:
    virtual ~DisplayNetwork() = default;
    virtual std::unique_ptr<Banner> createBanner(const std::string& unitId, BannerSize size,
                                                 BannerPosition position) = 0;
    virtual std::unique_ptr<DisplayInterstitial> createInterstitial(const std::string& unitId) = 0;
    virtual RewardedVideoAd& rewardedVideo() = 0;
    /// Pause the app while an ad shows (honoured on some platforms only).
    virtual void setPauseWhileShowing(bool pause) = 0;
    /// An interstitial or rewarded ad of this network covers the game now.
    virtual bool showingFullScreen() const { return false; }
};

enum class ShowResult { Finished, Skipped, Failed };

class VideoNetwork {
public:
    virtual ~VideoNetwork() = default;
    virtual bool isSupported() const = 0;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    /// Empty placement = the default video ad.
    virtual bool isReady(const std::string& placement = {}) const = 0;
    virtual void show(const std::string& placement, std::function<void(ShowResult)> onResult) = 0;
    /// A video of this network covers the game now.
    virtual bool showingFullScreen() const { return false; }
};

class InterstitialNetwork {
public:
    virtual ~InterstitialNetwork() = default;
    virtual void cacheDefault() = 0;
    virtual void showDefault() = 0;
    /// An ad of this network covers the game now.
    virtual bool showingFullScreen() const { return false; }
};

enum class ProgressionStatus { Start, Complete };

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void start() = 0;
    virtual void progression(ProgressionStatus status, const std::string& label) = 0;
};

/// The kits of this run. The app installs them at start-up; they live until it ends.
struct AdKits {
    DisplayNetwork* display = nullptr;
    VideoNetwork* video = nullptr;
    InterstitialNetwork* interstitial = nullptr;
    AnalyticsService* analytics = nullptr;
    static AdKits& shared();
    /// An ad of any network covers the game now (the banner does not count).
    bool fullScreenShowing() const {
        return (display && display->showingFullScreen()) || (video && video->showingFullScreen()) ||
               (interstitial && interstitial->showingFullScreen());
    }
};

} // namespace pk
