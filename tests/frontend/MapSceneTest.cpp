// The real level map as the child sees it: every padlock sits in its board's
// corner, clear of the level number, so a locked level still says which it is.

#include "FrontendFixture.h"

#include "core/CoreScripts.h"
#include "engine/data/SceneLoader.h"
#include "engine/scene/Bounds.h"
#include "frontend/LoadLevelScript.h"
#include "rules/Levels.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace pk {
namespace {

class MapSceneData : public test::FrontendFixture {
protected:
    MapSceneData() {
        registerCoreScripts(ScriptRegistry::shared()); // every scene's turn screen
        SceneLoader loader(PK_SOURCE_DIR "/data", ScriptRegistry::shared());
        engine.setScene(loader.load("MapScene", engine.clock()));
        frames(1);
    }
    Rect bounds(const std::string& name) {
        auto r = rendererBounds(*scene().findAll(name).front());
        EXPECT_TRUE(r.has_value()) << name;
        return r.value_or(Rect{});
    }
};

bool overlap(const Rect& a, const Rect& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

TEST_F(MapSceneData, NoPadlockCoversItsLevelNumber) {
    for (int level = 1; level <= 13; ++level) {
        const std::string n = std::to_string(level);
        const Rect lock = bounds("lock" + n);
        const Rect number = bounds("levelNum" + n);
        const Rect board = bounds("level" + n);
        EXPECT_FALSE(overlap(lock, number)) << "level " << level;
        EXPECT_TRUE(board.contains(lock.center())) << "level " << level << ": on its board";
    }
    EXPECT_EQ(logs.errors, 0);
}

// The map's buttons carry each level's targets in scene data; the restaurant's
// next-level and replay rules read the level table. A button that disagreed with
// the table would send a child to a level other than the one replayed later.
TEST_F(MapSceneData, EveryLevelButtonCarriesTheLevelTablesTargets) {
    std::vector<int> seen;
    scene().forEach([&](SceneObject& o) {
        if (auto* button = o.get<LoadLevelScript>()) {
            SCOPED_TRACE(o.name());
            seen.push_back(button->level);
            std::optional<LevelTargets> row = levelTargets(button->level);
            ASSERT_TRUE(row.has_value()) << "level " << button->level << " is past the table";
            EXPECT_EQ(button->customers, row->customerNo) << "level " << button->level;
            EXPECT_EQ(button->coins, row->coinNo) << "level " << button->level;
        }
    });
    std::ranges::sort(seen);
    std::vector<int> every(kLevelCount);
    std::iota(every.begin(), every.end(), 1);
    EXPECT_EQ(seen, every) << "one button for each level of the table";
}

} // namespace
} // namespace pk
