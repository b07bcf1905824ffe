// Sections: Drawing a test card; Names of kinds and fills; The card, the banner, the interstitial,
// the rewarded video; The kit

#include "engine/ads/LocalAds.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Script.h"
#include "engine/scene/ScriptRegistry.h"

#include <algorithm>
#include <cmath>

namespace pk {
namespace {

// --- Drawing a test card ---
constexpr int kCardOrder = 30000; // above anything a scene draws
// Indexed by AdKind, so the order must match the enum. parseAdKind, the log line and the label on
// the card all read it.
constexpr const char* kKindNames[] = {"banner", "static", "video", "display-interstitial",
                                      "rewarded"};

// Colour channels come in as 0 to 255 and leave as 0 to 1, while alpha is already 0 to 1: rgb(255,
// 230, 120) gives about 1, 0.9, 0.47 and alpha 1.
Color rgb(int r, int g, int b, float a = 1) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

SceneObject& uiRect(Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size,
                    Color color, int order) {
    SceneObject& o = s.create(name, parent);
    o.ui = true;
    o.setLocalPosition({at.x, at.y, 0});
    o.sprite = Sprite{};
    o.sprite->size = size;
    o.sprite->color = color;
    o.sprite->order = order;
    return o;
}

SceneObject& uiLabel(Scene& s, const std::string& name, SceneObject& parent, Vec2 at,
                     std::string text, float size) {
    SceneObject& o = s.create(name, &parent);
    o.ui = true;
    o.setLocalPosition({at.x, at.y, 0});
    o.uiText = UiText{};
    o.uiText->text = std::move(text);
    o.uiText->size = size;
    return o;
}

} // namespace

// --- Names of kinds and fills ---
bool parseAdKind(std::string_view text, AdKind& out) {
    // The 5 is the length of kKindNames; a new kind has to grow both, and m_shown as well, which
    // is indexed by the same number. Unknown text leaves `out` untouched.
    for (int i = 0; i < 5; ++i)
        if (text == kKindNames[i]) {
            out = static_cast<AdKind>(i);
            return true;
        }
    return false;
}

// Each fill but "fail" has two spellings. Matching is exact, and `out` keeps its value when the
// text is unknown.
bool parseAdFill(std::string_view text, AdFill& out) {
    if (text == "always" || text == "ready")
        out = AdFill::Always;
    else if (text == "never" || text == "unready")
        out = AdFill::Never;
    else if (text == "fail")
        out = AdFill::Fail;
    else
        return false;
    return true;
}

// --- The card, the banner, the interstitial, the rewarded video ---
// The script on a test card: counts real time (an ad runs in real time even in
// a scene with time scale 2), reveals the close button, finishes rewarded ads.
class LocalAds::Card : public Script {
public:
    // openCard fills in `ads` and `kind` right after adding the script; finish() goes through
    // `ads` without a null check.
    LocalAds* ads = nullptr;
    AdKind kind = AdKind::Static;
    float elapsed = 0;
    bool closed = false;

    void update() override {
        if (closed) return;
        elapsed += scene().clock().realDelta();
        if (kind == AdKind::Rewarded) {
            // Rounded up, so the label reads 5 at 0.2 s (4.8 left) and 1 at 4.1 s (0.9 left). The
            // floor of 0 covers a long frame that overshoots the end.
            int left = std::max(0, static_cast<int>(std::ceil(kRewardedLength - elapsed)));
            if (SceneObject* t = scene().tryFind("adCountdown"))
                t->uiText->text = std::to_string(left);
            if (elapsed >= kRewardedLength) finish(true);
        } else if (elapsed >= kCloseDelay) {
            // Runs on every frame past the delay, not just once, and looks only at the card's
            // direct children, where openCard puts the button.
            for (std::size_t i = 0; i < object().childCount(); ++i)
                if (object().child(i).name() == "adCloseBtn") object().child(i).setActive(true);
        }
    }
    // Close and Skip are reached by name from the card's button. Both report "not watched"; what
    // that means for each kind is decided by the callback given to openCard.
    void Close() { finish(false); }
    void Skip() { finish(false); }

private:
    // The one way out for a card. The flag is set first, so a press and the countdown ending
    // together still give a single result.
    void finish(bool watched) {
        if (closed) return;
        closed = true;
        object().destroy();
        ads->cardClosed(kind, watched, object().id());
    }
};

// Holds only its own loaded flag. The strip belongs to LocalAds, so all banner objects share one
// strip, and destroying a banner does not take it down.
class LocalAds::LocalBanner final : public Banner {
public:
    explicit LocalBanner(LocalAds& ads) : m_ads(ads) {}
    void load(const AdRequest&) override { m_loaded = m_ads.canFill(); }
    void show() override {
        if (!m_loaded) return;
        m_ads.showBannerStrip(true);
    }
    void hide() override { m_ads.showBannerStrip(false); }

private:
    LocalAds& m_ads;
    bool m_loaded = false;
};

class LocalAds::LocalInterstitial final : public DisplayInterstitial {
public:
    explicit LocalInterstitial(LocalAds& ads) : m_ads(ads) {}
    void load(const AdRequest&) override { m_loaded = m_ads.canFill(); }
    // The fill is asked again here, so an ad loaded earlier stops being ready once the fill
    // changes to never.
    bool isLoaded() const override { return m_loaded && m_ads.canFill(); }
    void show() override {
        if (!isLoaded()) return;
        m_loaded = false; // one show per load
        // Checked after the flag is cleared: a failed show uses up the load too, and load() must
        // be called again.
        if (m_ads.m_fill == AdFill::Fail) {
            log::warn("test ad: display interstitial failed to show");
            return;
        }
        m_ads.openCard(AdKind::DisplayInterstitial, [](bool) {});
    }

private:
    LocalAds& m_ads;
    bool m_loaded = false;
};

// LocalAds owns the one instance. Queued functions hold a bare `this`, so it has to outlive
// whatever the engine still has to run for it.
class LocalAds::LocalRewarded final : public RewardedVideoAd {
public:
    explicit LocalRewarded(LocalAds& ads) : m_ads(ads) {}
    void load(const AdRequest&, const std::string&) override {
        m_loaded = m_ads.canFill();
        if (m_loaded) {
            // The handler is looked up when the queued function runs, not now, so one replaced in
            // between gets the event.
            m_ads.post([this] { call(handlers.loaded); });
        } else {
            m_ads.post([this] {
                if (handlers.failedToLoad) handlers.failedToLoad("No fill");
            });
        }
    }
    bool isLoaded() const override { return m_loaded && m_ads.canFill(); }
    void show() override {
        if (!isLoaded()) return;
        m_loaded = false;
        if (m_ads.m_fill == AdFill::Fail) {
            // Handlers has no event for a failed show, so the failure goes out through
            // failedToLoad.
            m_ads.post([this] {
                if (handlers.failedToLoad) handlers.failedToLoad("Internal error");
            });
            return;
        }
        // Queued before the card exists, so opened and started go into the queue ahead of the
        // card's result.
        m_ads.post([this] {
            call(handlers.opened);
            call(handlers.started);
        });
        // Runs from cardClosed's post, already between frames, so the handlers are called
        // directly. The reward comes before closed, and closed comes even after a skip.
        m_ads.openCard(AdKind::Rewarded, [this](bool watched) {
            if (watched) call(handlers.rewarded);
            call(handlers.closed);
        });
    }

private:
    static void call(const std::function<void()>& f) {
        if (f) f();
    }
    LocalAds& m_ads;
    bool m_loaded = false;
};

// --- The kit ---
LocalAds::LocalAds(Engine& engine, bool enabled, AdFill fill)
    : m_engine(engine), m_enabled(enabled), m_fill(fill),
      m_rewarded(std::make_unique<LocalRewarded>(*this)), m_bannerOrder(kCardOrder - 1) {}

// Defined here because the header only forward-declares LocalRewarded, and unique_ptr needs the
// full type to delete it.
LocalAds::~LocalAds() = default;

void LocalAds::post(std::function<void()> fn) {
    m_engine.post(std::move(fn));
}

// Remembered for strips made later and applied at once to one already on screen.
void LocalAds::setBannerOrder(int order) {
    m_bannerOrder = order;
    if (SceneObject* strip = m_bannerId ? m_engine.scene().byId(m_bannerId) : nullptr)
        strip->sprite->order = order;
}

bool LocalAds::onScreen(AdKind kind) const {
    if (kind == AdKind::Banner) return m_bannerId != 0;
    return std::any_of(m_open.begin(), m_open.end(), [&](auto& c) { return c.kind == kind; });
}

std::unique_ptr<Banner> LocalAds::createBanner(const std::string&, BannerSize, BannerPosition) {
    return std::make_unique<LocalBanner>(*this);
}

std::unique_ptr<DisplayInterstitial> LocalAds::createInterstitial(const std::string&) {
    return std::make_unique<LocalInterstitial>(*this);
}

RewardedVideoAd& LocalAds::rewardedVideo() {
    return *m_rewarded;
}

// With ads disabled this only logs: the flag stays false, so isReady keeps answering false.
void LocalAds::initialize(const std::string& gameId, bool testMode) {
    m_videoInitialised = m_enabled;
    log::info("video ads initialised (game id " + gameId + (testMode ? ", test mode)" : ")"));
}

// The placement makes no difference. Fill "fail" counts as ready here; the failure appears in
// show().
bool LocalAds::isReady(const std::string&) const {
    return m_videoInitialised && canFill();
}

void LocalAds::show(const std::string& placement, std::function<void(ShowResult)> onResult) {
    // Takes its own copy of onResult, because the card closes long after show() has returned.
    auto result = [this, onResult](ShowResult r) {
        if (onResult) post([onResult, r] { onResult(r); });
    };
    if (!isReady(placement) || m_fill == AdFill::Fail) {
        result(ShowResult::Failed);
        return;
    }
    // An empty placement gets a card with a close button; any named placement gets the rewarded
    // card with its countdown.
    AdKind kind = placement.empty() ? AdKind::Video : AdKind::Rewarded;
    openCard(kind, [kind, result](bool watched) {
        // A default video ad that is closed counts as finished; a rewarded one
        // only when it ran to its end.
        result(watched || kind == AdKind::Video ? ShowResult::Finished : ShowResult::Skipped);
    });
}

void LocalAds::cacheDefault() {
    m_staticCached = canFill();
}

void LocalAds::showDefault() {
    if (!m_enabled) return;
    // An ad cached earlier is enough even if the fill has since turned to never; without one, it
    // must be fillable now.
    if (!m_staticCached && !canFill()) return;
    if (m_fill == AdFill::Fail) {
        log::warn("test ad: static interstitial failed to show");
        return;
    }
    openCard(AdKind::Static, [](bool) {});
}

// Safe to repeat: showing a visible strip or hiding an absent one changes nothing, and only a
// newly built strip is counted. The strip is kept by id and looked up each time, so one that has
// gone is built anew.
void LocalAds::showBannerStrip(bool visible) {
    Scene& s = m_engine.scene();
    SceneObject* strip = m_bannerId ? s.byId(m_bannerId) : nullptr;
    if (visible && !strip) {
        // The centre lies half the strip's height above -3.6, so it spans y from -3.6 to -3.1.
        SceneObject& b = uiRect(s, "adBanner", nullptr, {0, -3.6f + 0.25f}, {12.8f, 0.5f},
                                rgb(60, 60, 70, 0.92f), m_bannerOrder);
        b.survivesSceneLoad = true;
        b.anchor = Vec2{0, -1}; // on the window's bottom edge, as a real banner
        uiLabel(s, "adBannerText", b, {0, 0}, "TEST AD - banner", 0.3f).uiText->color =
            rgb(255, 255, 255);
        m_bannerId = b.id();
        ++m_shown[static_cast<int>(AdKind::Banner)];
    } else if (!visible && strip) {
        strip->destroy();
        m_bannerId = 0;
    }
}

// Returns at once with the card up. `done` is stored in m_open and runs only after the card's
// script reports through cardClosed.
void LocalAds::openCard(AdKind kind, std::function<void(bool)> done) {
    Scene& s = m_engine.scene();
    ++m_shown[static_cast<int>(kind)];
    log::info(std::string("test ad shown: ") + kKindNames[static_cast<int>(kind)]);
    bool rewarded = kind == AdKind::Rewarded;
    // Larger than any window's shape, so the card covers the margins as well.
    constexpr Vec2 kCover{40, 24};
    SceneObject& card =
        uiRect(s, "adCard", nullptr, {0, 0}, kCover,
               rewarded ? rgb(40, 70, 120, 0.97f) : rgb(50, 50, 60, 0.97f), kCardOrder);
    card.survivesSceneLoad = true;
    card.anchor = Vec2{};                           // the window's: never cut at the design area
    card.box2dHit = Box2DHit{{0, 0}, kCover, true}; // touches stop here
    uiLabel(s, "adTitle", card, {0, 1.2f}, "TEST AD", 0.9f).uiText->color = rgb(255, 255, 255);
    uiLabel(s, "adKind", card, {0, 0.2f}, kKindNames[static_cast<int>(kind)], 0.45f).uiText->color =
        rgb(220, 220, 230);
    auto& card_ = card.add<Card>();
    card_.ads = this;
    card_.kind = kind;
    SceneObject* btn = nullptr;
    if (rewarded) {
        uiLabel(s, "adCountdown", card, {0, -0.8f},
                std::to_string(static_cast<int>(kRewardedLength)), 0.8f)
            .uiText->color = rgb(255, 230, 120);
        btn = &uiRect(s, "adSkipBtn", &card, {5.4f, 2.9f}, {1.6f, 0.9f}, rgb(230, 230, 235),
                      kCardOrder + 1);
        // The method name must match one registered in registerAdCardScript, as must "Close"
        // below.
        btn->button = Button{true, &card, "Skip", nullptr};
        uiLabel(s, "adSkipText", *btn, {0, 0}, "skip", 0.4f);
    } else {
        btn = &uiRect(s, "adCloseBtn", &card, {5.7f, 3.0f}, {0.9f, 0.9f}, rgb(230, 230, 235),
                      kCardOrder + 1);
        btn->button = Button{true, &card, "Close", nullptr};
        uiLabel(s, "adCloseText", *btn, {0, 0}, "X", 0.5f);
        btn->setActive(false); // appears after kCloseDelay
    }
    btn->box2dHit = Box2DHit{{0, 0}, btn->sprite->size, true};
    btn->anchor = Vec2{1, 1}; // in the window's top right corner, as a real ad's

    m_open.push_back({card.id(), kind, std::move(done)});
}

// An id that is not in m_open is ignored, so `done` cannot run twice for one card.
void LocalAds::cardClosed(AdKind, bool finished, std::uint64_t cardId) {
    auto it = std::find_if(m_open.begin(), m_open.end(), [&](auto& c) { return c.id == cardId; });
    if (it == m_open.end()) return;
    // Moved out first, since erase destroys the entry. By the time the posted callback runs this
    // card no longer counts as showing, and the callback may open another.
    auto done = std::move(it->done);
    m_open.erase(it);
    if (done) post([done, finished] { done(finished); });
}

void registerAdCardScript(ScriptRegistry& registry) {
    registry.add<LocalAds::Card>("AdCard")
        .method("Close", &LocalAds::Card::Close)
        .method("Skip", &LocalAds::Card::Skip);
}

// Built on the first call, with every pointer null until the app sets it.
AdKits& AdKits::shared() {
    static AdKits kits;
    return kits;
}

} // namespace pk
