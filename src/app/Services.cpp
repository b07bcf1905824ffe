/*
 * Checks the settings behind the ads and the web links, then installs the local ad and analytics
 * objects where the rest of the game finds them. validate() is meant to come before construction:
 * the constructor reads the same ad settings again without reporting a bad value. The Services
 * object owns what it installs, while the shared AdKits holds plain pointers to it, so it has to
 * outlive their use.
 */
#include "app/Services.h"

#include "ads/ExhibitAds.h"
#include "core/Cards.h"
#include "engine/Engine.h"
#include "engine/ads/LocalAds.h"
#include "engine/ads/LocalAnalytics.h"
#include "engine/platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace pk {

namespace {

// An address the game may hand to the system's browser: http(s), a host, no blanks or
// control characters. Anything else ("javascript:...", a file path, "") is a mistake
// that would open something other than a web page from a children's game.
bool webAddress(std::string_view url) {
    std::string lower;
    for (char c : url.substr(0, 8))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t rest = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    if (rest == 0 || rest >= url.size()) return false;
    if (url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false; // no host
    // The cast matters where char is signed: a byte above 0x7f would otherwise be negative and
    // count as a control character.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

} // namespace

void Services::validate(const Settings& s) {
    for (const char* key : {"font", "urls.storePage", "urls.privacyPolicy", "ads.mode", "ads.fill",
                            "ads.display.bannerId", "ads.display.interstitialId",
                            "ads.display.rewardedId", "ads.video.gameId"})
        (void)s.string(key);
    (void)s.boolean("parentalGate");
    (void)s.boolean("ads.video.testMode");
    for (const char* key : {"urls.storePage", "urls.privacyPolicy"}) {
        std::string url = s.string(key);
        if (!webAddress(url))
            s.refuse(key, "expected a web address starting with https:// or http://, got \"" + url +
                              "\"");
    }
    std::string mode = s.string("ads.mode");
    if (mode != "test" && mode != "off")
        s.refuse("ads.mode", "expected \"test\" or \"off\", got \"" + mode + "\"");
    // The parsed value is dropped here; only whether the text can be parsed counts.
    AdFill fill;
    std::string fillText = s.string("ads.fill");
    if (!parseAdFill(fillText, fill))
        s.refuse("ads.fill",
                 "expected \"always\", \"never\" or \"fail\", got \"" + fillText + "\"");
}

Services::Services(Engine& engine, const Settings& s, const std::string& analyticsPath) {
    AdFill fill = AdFill::Always;
    // The result isn't looked at, because validate() is where a bad text gets refused.
    parseAdFill(s.string("ads.fill"), fill);
    m_ads = std::make_unique<LocalAds>(engine, s.string("ads.mode") == "test", fill);
    m_ads->setBannerOrder(kBannerOrder);
    m_analytics = std::make_unique<LocalAnalytics>(analyticsPath);
    AdKits& kits = AdKits::shared();
    // One LocalAds object serves all three ad roles, so they share its mode, fill and state.
    kits.display = m_ads.get();
    kits.video = m_ads.get();
    kits.interstitial = m_ads.get();
    kits.analytics = m_analytics.get();
    ExhibitAds::Instance().videoGameId = s.string("ads.video.gameId");
}

Services::~Services() {
    // A destructor's body runs before its members are destroyed, so the shared pointers are
    // cleared while the objects still exist.
    AdKits::shared() = AdKits{};
}

} // namespace pk
