#include "app/Services.h"

#include "ads/ExhibitAds.h"
#include "engine/Engine.h"
#include "engine/ads/LocalAds.h"
#include "engine/ads/LocalAnalytics.h"
#include "engine/platform/Settings.h"

namespace pk {

void Services::validate(const Settings& s) {
    for (const char* key : {"font", "urls.storePage", "urls.privacyPolicy", "ads.mode", "ads.fill",
                            "ads.display.bannerId", "ads.display.interstitialId",
                            "ads.display.rewardedId", "ads.video.gameId"})
        (void)s.string(key);
    (void)s.boolean("parentalGate");
    (void)s.boolean("ads.video.testMode");
    std::string mode = s.string("ads.mode");
    if (mode != "test" && mode != "off")
        throw SettingsError("settings: key 'ads.mode': expected \"test\" or \"off\", got \"" +
                            mode + "\"");
    AdFill fill;
    if (!parseAdFill(s.string("ads.fill"), fill))
        throw SettingsError("settings: key 'ads.fill': expected \"always\", \"never\" or \"fail\"");
}

Services::Services(Engine& engine, const Settings& s, const std::string& analyticsPath) {
    AdFill fill = AdFill::Always;
    parseAdFill(s.string("ads.fill"), fill);
    m_ads = std::make_unique<LocalAds>(engine, s.string("ads.mode") == "test", fill);
    m_analytics = std::make_unique<LocalAnalytics>(analyticsPath);
    AdKits& kits = AdKits::shared();
    kits.display = m_ads.get();
    kits.video = m_ads.get();
    kits.interstitial = m_ads.get();
    kits.analytics = m_analytics.get();
    ExhibitAds::Instance().videoGameId = s.string("ads.video.gameId");
}

Services::~Services() {
    AdKits::shared() = AdKits{};
}

} // namespace pk
