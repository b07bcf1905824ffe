// A screen held upright shows the turning phone and holds the game: no game
// time passes and every sound waits; turned back, the scene's own time scale and
// its sounds go on. A pause that was on before stays on.

#include "CoreFixture.h"

#include "core/CoreScripts.h"
#include "core/TurnScreen.h"
#include "engine/audio/Audio.h"

namespace pk {
namespace {

class UprightScreen : public test::CoreFixture {
protected:
    UprightScreen() {
        registerCoreScripts(ScriptRegistry::shared());
        SceneObject& turn = scene().create("turn");
        turn.add<TurnScreen>();
        picture = &scene().create("turnScreen", &turn);
        picture->setActive(false);
        scene().create("turnPhone", picture);
        engine.setTimeScale(2);
        frames(1);
    }
    void screen(int w, int h) {
        engine.viewport().width = w;
        engine.viewport().height = h;
        frames(2);
    }
    SceneObject* picture = nullptr;
};

TEST_F(UprightScreen, ATallScreenShowsThePictureAndHoldsTimeAndSound) {
    screen(1080, 2340);
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(engine.timeScale(), 0);
    EXPECT_TRUE(engine.audio().allPaused());
    const double before = engine.clock().now();
    frames(30);
    EXPECT_EQ(engine.clock().now(), before);
    // The phone turns all the same, by real time.
    frames(30);
    EXPECT_NE(scene().find("turnPhone").localEuler().z, 0);

    screen(2340, 1080);
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_EQ(engine.timeScale(), 2);
    EXPECT_FALSE(engine.audio().allPaused());
}

TEST_F(UprightScreen, ASquareScreenCountsAsWide) {
    screen(900, 900);
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_EQ(engine.timeScale(), 2);
}

TEST_F(UprightScreen, WhatWasPausedBeforeStaysPausedAfterTurningBack) {
    engine.setTimeScale(0);
    engine.audio().pauseAll();
    screen(768, 1024);
    screen(1024, 768);
    EXPECT_EQ(engine.timeScale(), 0);
    EXPECT_TRUE(engine.audio().allPaused());
}

} // namespace
} // namespace pk
