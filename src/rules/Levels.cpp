#include "rules/Levels.h"

#include "core/GameManager.h"

#include <array>

namespace pk {
namespace {

// Each row covers the levels up to and including `lastLevel`; the coin target
// is always ten per level.
struct Row {
    int lastLevel;
    int customerNo;
};
constexpr std::array<Row, 5> kRows{{{3, 1}, {6, 2}, {9, 3}, {12, 4}, {13, 5}}};
static_assert(kRows.back().lastLevel == kLevelCount);

} // namespace

std::optional<LevelTargets> levelTargets(int level) {
    for (const Row& r : kRows)
        if (level <= r.lastLevel) return LevelTargets{r.customerNo, 10 * level};
    return std::nullopt;
}

// The next-level rule picks by the stored value (at most 2, 5, 8, 11, exactly
// 12), which is the row of the level after it.
LevelChoice nextLevel(int storedLevelCompletedNo) {
    int level = storedLevelCompletedNo + 1;
    return {level, levelTargets(level)};
}

// The replay rule picks by the level itself (at most 3, 6, 9, below 13, exactly 13).
LevelChoice replayLevel(int levelNo) {
    return {levelNo, levelTargets(levelNo)};
}

void applyLevel(GameManager& gm, const LevelChoice& choice) {
    gm.levelNo = choice.levelNo;
    if (!choice.targets) return;
    gm.customerNo = choice.targets->customerNo;
    gm.coinNo = choice.targets->coinNo;
}

} // namespace pk
