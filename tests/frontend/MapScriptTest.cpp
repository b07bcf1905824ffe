#include "frontend/MapScript.h"
#include "FrontendFixture.h"
#include "frontend/LoadLevelScript.h"

namespace pk {
namespace {

class LevelMap : public test::FrontendFixture {
protected:
    // Buttons as the map scene has them: disabled, a hidden pizza face, a
    // padlock tagged "locks" that is shown and a hidden pass mark.
    MapScript& map(int buttons = 13) {
        SceneObject& root = scene().create("Map");
        MapScript& m = root.add<MapScript>();
        for (int i = 1; i <= buttons; ++i) {
            SceneObject& b = button("level" + std::to_string(i), false);
            picture("levelFace" + std::to_string(i), &b, false);
            picture("lock" + std::to_string(i), &b).setTag("locks");
            picture("passMark" + std::to_string(i), &b, false).setTag("passMark");
            m.Buttons.push_back(&b);
        }
        return m;
    }
    bool open(int level) { return !scene().find("lock" + std::to_string(level)).sprite->visible; }
    bool faceShown(int level) {
        return scene().find("levelFace" + std::to_string(level)).sprite->visible;
    }
    bool marked(int level) {
        return scene().find("passMark" + std::to_string(level)).sprite->visible;
    }
    bool pulsing(int level) {
        return scene().find("level" + std::to_string(level)).getByType("ScalingEffect") != nullptr;
    }
    bool pressable(int level) {
        return scene().find("level" + std::to_string(level)).button->enabled;
    }
    // 1 s of game time at the map's time scale of 2.
    void waitForButtons() { frames(32); }
};

TEST_F(LevelMap, OpensTheLevelsUpToOnePastTheLastPassedAndOnlyThoseCanBePressed) {
    struct Case {
        int stored;
        int open; // levels 1..open are open
    };
    for (Case c : {Case{0, 1}, Case{5, 6}, Case{12, 13}, Case{13, 13}, Case{-1, 0}, Case{14, 0},
                   Case{1000, 0}}) {
        engine.setScene(std::make_unique<Scene>("MapScene", engine.clock()));
        engine.store().set("LevelCompletedNo", c.stored);
        map();
        waitForButtons();
        for (int level = 1; level <= 13; ++level) {
            bool expected = level <= c.open;
            EXPECT_EQ(open(level), expected) << "stored " << c.stored << ", level " << level;
            EXPECT_EQ(faceShown(level), expected) << "stored " << c.stored << ", level " << level;
            EXPECT_EQ(pressable(level), expected) << "stored " << c.stored << ", level " << level;
        }
    }
    EXPECT_EQ(logs.errors, 0);
}

// The marks follow the last level passed, not the levels opened: the open level
// after them is the one to play, so it pulses and carries no mark.
TEST_F(LevelMap, MarksTheLevelsPassedAndPulsesTheOneToPlayNext) {
    struct Case {
        int stored;
        int marked; // levels 1..marked show their mark
        int pulse;  // the level that pulses, 0 for none
    };
    for (Case c : {Case{0, 0, 1}, Case{4, 4, 5}, Case{12, 12, 13}, Case{13, 13, 0}, Case{-1, 0, 0},
                   Case{14, 0, 0}}) {
        engine.setScene(std::make_unique<Scene>("MapScene", engine.clock()));
        engine.store().set("LevelCompletedNo", c.stored);
        map();
        waitForButtons();
        for (int level = 1; level <= 13; ++level) {
            EXPECT_EQ(marked(level), level <= c.marked) << "stored " << c.stored << ", " << level;
            EXPECT_EQ(pulsing(level), level == c.pulse) << "stored " << c.stored << ", " << level;
        }
    }
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(LevelMap, ButtonsKeepTheirSceneStateForTheFirstSecondAtTimeScaleTwo) {
    engine.store().set("LevelCompletedNo", 3);
    map();
    frames(1);
    EXPECT_FLOAT_EQ(engine.timeScale(), 2);
    EXPECT_TRUE(open(4));
    EXPECT_FALSE(pressable(1)); // still as the scene has it
    frames(28);                 // 29 frames: 0.97 s of game time
    EXPECT_FALSE(pressable(1));
    frames(3);
    EXPECT_TRUE(pressable(4));
    EXPECT_FALSE(pressable(5));
}

// The padlock is the truth: a lock shown by hand after the start still keeps
// its level shut, and a button without a padlock keeps its own state.
TEST_F(LevelMap, EnablingReadsThePadlocksBackRatherThanTheStoredValue) {
    engine.store().set("LevelCompletedNo", 2);
    MapScript& m = map();
    SceneObject& bare = button("bonus", true);
    m.Buttons.push_back(&bare);
    frames(1);
    scene().find("lock2").sprite->visible = true;
    waitForButtons();
    EXPECT_TRUE(pressable(1));
    EXPECT_FALSE(pressable(2));
    EXPECT_TRUE(pressable(3));
    EXPECT_TRUE(bare.button->enabled);
}

TEST_F(LevelMap, AMapWithFewerButtonsThanTheStoredLevelOpensWhatItHas) {
    engine.store().set("LevelCompletedNo", 12);
    map(4);
    waitForButtons();
    for (int level = 1; level <= 4; ++level)
        EXPECT_TRUE(pressable(level)) << level;
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(LevelMap, MenuAndGiftButtonsLoadTheirScenesHalfASecondOfGameTimeLater) {
    for (auto [method, scene] : {std::pair{&MapScript::OpenMenu, "MainMenu"},
                                 std::pair{&MapScript::OpenGiftScene, "GiftScene"}}) {
        engine.setScene(std::make_unique<Scene>("MapScene", engine.clock()));
        MapScript& m = map();
        frames(1);
        (m.*method)();
        frames(14); // 0.47 s of game time
        EXPECT_FALSE(logs.has(std::string("cannot load scene '") + scene + "'"));
        frames(2);
        EXPECT_TRUE(logs.has(std::string("cannot load scene '") + scene + "'")) << scene;
    }
}

TEST_F(LevelMap, ALevelButtonHandsItsTargetsToTheRestaurantThroughTheLoadingScene) {
    SceneObject& b = button("level7", true);
    LoadLevelScript& level = b.add<LoadLevelScript>();
    level.level = 7;
    level.coins = 70;
    level.customers = 3;
    GameManager::Instance().customerCount = 2; // a level button clears nothing else
    frames(1);
    level.LoadLevel();
    GameManager& gm = GameManager::Instance();
    EXPECT_EQ(gm.levelNo, 7);
    EXPECT_EQ(gm.coinNo, 70);
    EXPECT_EQ(gm.customerNo, 3);
    EXPECT_EQ(gm.sceneToLoad, "ServingScene");
    EXPECT_EQ(gm.customerCount, 2);
    frames(1);
    EXPECT_TRUE(logs.has("cannot load scene 'loading'")); // the fixture data has no such scene
}

} // namespace
} // namespace pk
