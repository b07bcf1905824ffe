#pragma once
// Registers the ad scripts (AdvertisementScript, RewardedVideoScript).

namespace pk {
class ScriptRegistry;
void registerAdScripts(ScriptRegistry& registry);
} // namespace pk
