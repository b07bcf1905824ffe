#pragma once
// The platform services of a run that the game reaches through singletons:
// the ad networks and analytics (local stand-ins on the desktop), set up from
// the settings. Lives for the whole run; uninstalls itself when it goes.

#include <memory>
#include <string>

namespace pk {

class Engine;
class LocalAds;
class LocalAnalytics;
class Settings;

class Services {
public:
    /// `analyticsPath`: the jsonl file analytics lines go to (empty: log only).
    Services(Engine& engine, const Settings& settings, const std::string& analyticsPath);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    LocalAds& ads() { return *m_ads; }

    /// Reads every setting the game uses, so a wrong type stops start-up with
    /// a message naming the key instead of failing in the middle of a level.
    static void validate(const Settings& settings);

private:
    std::unique_ptr<LocalAds> m_ads;
    std::unique_ptr<LocalAnalytics> m_analytics;
};

} // namespace pk
