/*
 * Holds the list of setting keys with their meanings and refuses settings that contain a key
 * outside it. Only the names are compared here; types and values are checked where the settings
 * are read, such as in Services::validate.
 */
#include "app/SettingKeys.h"

#include "engine/platform/Settings.h"

#include <algorithm>
#include <string>

namespace pk {
namespace {

// A new setting needs an entry here before it can appear in a settings file, or
// refuseUnknownSettings turns the file down. Nested keys are written out in full with their dots,
// since a group such as "ads.video" has no entry of its own.
constexpr KnownSetting kKnown[] = {
    {"font", "the text font: a file under the data folder, or \"\" for the rounded font "
             "installed with the game"},
    {"fit", "how the design area fits a screen of another shape: \"expand\" or \"stretch\""},
    {"language", "the game's language: \"auto\" or a language the game has"},
    {"parentalGate", "whether a grown-up's question guards every web page the game opens"},
    {"pictureCacheMegabytes", "what cached pictures, effects and texts may hold together, "
                              "16 to 4096"},
    {"idleHint", "seconds without a touch before a hand shows the way, 0 for never"},
    {"urls.storePage", "the game's store page, opened by the rate buttons"},
    {"urls.privacyPolicy", "the privacy policy page"},
    {"ads.mode", "\"test\" (the local stand-in ads) or \"off\""},
    {"ads.fill", "whether the stand-in ads have an ad: \"always\", \"never\" or \"fail\" (ready, "
                 "but showing fails)"},
    {"ads.display.appId", "the display network's app id"},
    {"ads.display.bannerId", "its banner unit"},
    {"ads.display.interstitialId", "its interstitial unit"},
    {"ads.display.rewardedId", "its rewarded video unit"},
    {"ads.video.gameId", "the video network's game id"},
    {"ads.video.testMode", "whether the video network runs in test mode"},
    {"ads.interstitial.appId", "the interstitial network's app id"},
    {"ads.interstitial.signature", "the interstitial network's app signature"},
    {"analytics.gameKey", "the analytics kit's game key"},
    {"analytics.secretKey", "the analytics kit's secret key"},
};

} // namespace

// Views the constant table directly, so the span and its texts stay valid for the whole run.
std::span<const KnownSetting> knownSettings() {
    return kKnown;
}

void refuseUnknownSettings(const Settings& settings) {
    for (const std::string& key : settings.keys()) {
        // The match is exact, including case: "fit" is found, while "Fit" or "fit.mode" is not.
        bool known = std::any_of(std::begin(kKnown), std::end(kKnown),
                                 [&key](const KnownSetting& k) { return k.key == key; });
        if (!known)
            settings.refuse(key, "no such setting (the settings the game knows are listed in "
                                 "docs/settings.md)");
    }
}

} // namespace pk
