#pragma once
// Registers the ad scripts (AdvertisementScript, RewardedVideoScript) with the
// engine's registry, so scene files can name them. Called once at start-up by the
// game's registry; the ad kits themselves are the engine's (engine/ads).

namespace pk {
class ScriptRegistry;
void registerAdScripts(ScriptRegistry& registry);
} // namespace pk
