// The real level map as the child sees it: every padlock sits in its board's
// corner, clear of the level number, so a locked level still says which it is.

#include "FrontendFixture.h"

#include "core/CoreScripts.h"
#include "engine/data/SceneLoader.h"
#include "engine/scene/Bounds.h"

#include <string>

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

} // namespace
} // namespace pk
