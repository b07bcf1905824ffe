#pragma once
// Sets the ads up when its scene starts (the main menu), once per run, so an
// interstitial is loaded before the first visit of the loading scene.

#include "engine/scene/Script.h"

#include <string>

namespace pk {

class ScriptRegistry;

class AdvertisementScript : public Script {
public:
    std::string BannerID;
    std::string InterstitialID;

    void start() override;
    /// Shortcuts kept for the designers; nothing in the game calls them.
    static void ShowStatic();
    static void ShowPrepared();
};

} // namespace pk
