#pragma once
// The restaurant's level table (customers to serve and coins to earn per level)
// and the two rules that pick a row: going on to the next level and replaying.
// The map's level buttons carry the same targets in scene data; a test holds
// them to this table.

#include <optional>

namespace pk {

class GameManager;

struct LevelTargets {
    int customerNo = 0;
    int coinNo = 0;
    friend bool operator==(LevelTargets, LevelTargets) = default;
};

inline constexpr int kLevelCount = 13;

/// The row for `level`; nothing past the last level (targets are then undefined).
std::optional<LevelTargets> levelTargets(int level);

struct LevelChoice {
    int levelNo = 0;
    std::optional<LevelTargets> targets; ///< nothing: keep the previous targets
};

/// Next level: the stored "LevelCompletedNo" plus 1, row chosen by the stored value.
/// After the last level that is a level past the table, with no targets.
LevelChoice nextLevel(int storedLevelCompletedNo);
/// Replay: the same `levelNo`, its row chosen by that number.
LevelChoice replayLevel(int levelNo);

/// Writes the choice into the record; targets it lacks keep their old values.
void applyLevel(GameManager& gm, const LevelChoice& choice);

} // namespace pk
