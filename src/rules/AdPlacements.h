#pragma once
// Where the restaurant shows interstitials: after every failed level (for
// coins or for time), after every second passed level and on every third
// next-level press, alternating static (odd) and video (even) by the count of
// ads that placement has shown. The counters live in GameManager for the run.

#include "core/GameManager.h"

#include <optional>

namespace pk {

enum class Interstitial { Static, Video };

struct AdPlacement {
    int GameManager::*events; ///< +1 on every event
    int every;                ///< an ad when `events` becomes a multiple of this
    int GameManager::*shown;  ///< +1 on every ad; its parity picks the kind
};

// clang-format off
//                                         +1 on every event              every  +1 on every ad
inline constexpr AdPlacement kAfterFailure{&GameManager::failedAdCount,   1,     &GameManager::failedAdCount1};
inline constexpr AdPlacement kAfterPass   {&GameManager::completeAdCount, 2,     &GameManager::completeAdCount1};
inline constexpr AdPlacement kOnNextLevel {&GameManager::adCount,         3,     &GameManager::adCount1};
// clang-format on

/// Counts one event of `placement`; the ad it earns, if any.
std::optional<Interstitial> countAdEvent(GameManager& gm, const AdPlacement& placement);

} // namespace pk
