#pragma once
// The integers that outlive the app: coins, the last level passed, whether the
// first-play hints were shown, whether the user rated the game, and how many of
// each toy the gift room has given (its shelf shows them). Every
// read and write goes to the progress store it is handed at once (no save step):
// a script hands over its scene's, `services().store()`.
// Not for anything that only needs to outlive a scene: that is GameManager.

#include "engine/scene/SceneServices.h" // callers hand over services().store()

#include <climits>
#include <string_view>

namespace pk::progress {

/// The most coins, and the most of any one toy, a player can hold: earning
/// more keeps this many, and a stored value above it reads as it.
inline constexpr int kMostCoins = 999'999;

struct Key {
    std::string_view name;
    int createdWith; ///< the value the game writes when it creates the key
    /// What get() reads and set() and add() write stays within least .. most.
    int least = INT_MIN, most = INT_MAX;
};

inline constexpr Key TotalCoins{"TotalCoins", 10, 0, kMostCoins};
inline constexpr Key LevelCompletedNo{"LevelCompletedNo", 0};
inline constexpr Key HintShown{"HintShown", 0};
inline constexpr Key IsRated{"IsRated", 0};
/// Toys won, per toy kind: ToyCount[0] is "ToyCount1", the count of "toy1".
inline constexpr Key ToyCount[]{{"ToyCount1", 0, 0, kMostCoins},
                                {"ToyCount2", 0, 0, kMostCoins},
                                {"ToyCount3", 0, 0, kMostCoins},
                                {"ToyCount4", 0, 0, kMostCoins}};

/// The stored value within the key's bounds; 0 for a key never written (not
/// `createdWith`).
int get(const ProgressStore& store, const Key& key);
/// Stores `value`, brought within the key's bounds, and commits before it returns.
void set(ProgressStore& store, const Key& key, int value);
/// Adds `delta` (a payment is negative) to the value, stopping at the key's
/// bounds instead of overflowing; stores it and returns it.
int add(ProgressStore& store, const Key& key, int delta);
bool has(const ProgressStore& store, const Key& key);
/// Writes `createdWith` when the key is missing; an existing value stays.
void createIfMissing(ProgressStore& store, const Key& key);

} // namespace pk::progress
