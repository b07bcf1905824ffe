/*
 * Drives the menu, splash and loading scripts in small hand-built scenes, with the fixture's
 * store, settings and log standing around them. A test creates the objects a script works on, adds
 * the script, then steps frames, since nothing starts or elapses without them. Scene changes are
 * checked through the "cannot load scene" log line, because the scenes asked for cannot be loaded
 * here. The store and the log outlive a call to setScene, so a new scene on the same engine acts
 * as a later start of the game.
 */
#include "FrontendFixture.h"
#include "core/GameManager.h"
#include "engine/audio/Audio.h"
#include "frontend/Loading.h"
#include "frontend/MainMenu.h"
#include "frontend/SoundButton.h"
#include "frontend/SoundSetting.h"
#include "frontend/Splash.h"

namespace pk {
namespace {

class Menus : public test::FrontendFixture {
protected:
    // The main menu's objects: the mascot's animator, the two buttons (asleep),
    // and the script.
    MainMenu& mainMenu() {
        SceneObject& body = scene().create("Body");
        body.animator = Animator{};
        // The key has to exist beforehand: idleForLong() reads it with at(), which throws when it
        // is missing. Starting from false also shows that a later true came from the script.
        body.animator->parameters["isIdleForLong"] = false;
        button("playBtn", false);
        button("rateBtn", false);
        return scene().create("MainMenu").add<MainMenu>();
    }
    bool idleForLong() { return scene().find("Body").animator->parameters.at("isIdleForLong"); }
};

TEST_F(Menus, AFirstStartCreatesThreeKeysAndAnyLaterStartKeepsWhatIsStored) {
    mainMenu();
    frames(1);
    EXPECT_EQ(engine.store().get("TotalCoins"), 10);
    EXPECT_EQ(engine.store().get("LevelCompletedNo"), 0);
    EXPECT_TRUE(engine.store().has("HintShown"));
    EXPECT_FALSE(engine.store().has("IsRated"));
    EXPECT_FALSE(engine.store().has("SoundOn")); // on until someone turns it off

    engine.store().set("TotalCoins", 0); // a spent purse is not a missing one
    engine.store().set("LevelCompletedNo", 7);
    // Only the scene is replaced. The store keeps its 0 and 7, so the menu's start meets keys that
    // exist, one of them holding a zero.
    engine.setScene(std::make_unique<Scene>("MainMenu", engine.clock()));
    mainMenu();
    frames(1);
    EXPECT_EQ(engine.store().get("TotalCoins"), 0);
    EXPECT_EQ(engine.store().get("LevelCompletedNo"), 7);
}

TEST_F(Menus, TheButtonsWakeAfterASecondAndPlayLoadsTheKitchenOnce) {
    engine.setTimeScale(2); // the map left it at 2; the menu puts it back
    MainMenu& menu = mainMenu();
    frames(1);
    EXPECT_FLOAT_EQ(engine.timeScale(), 1);
    EXPECT_TRUE(idleForLong());
    // At 60 frames a second this makes 59 frames, 0.98 s, just short of the wake-up; three more
    // reach 62, or 1.03 s.
    frames(58);
    EXPECT_FALSE(scene().find("playBtn").button->enabled);
    frames(3);
    EXPECT_TRUE(scene().find("playBtn").button->enabled);
    EXPECT_TRUE(scene().find("rateBtn").button->enabled);

    menu.PlayFunction();
    EXPECT_FALSE(idleForLong());
    EXPECT_FALSE(scene().find("playBtn").button->enabled);
    frames(40);
    // An exact count is needed here, as logs.has() would also pass if the scene were requested
    // twice.
    EXPECT_EQ(std::count_if(logs.lines.begin(), logs.lines.end(),
                            [](const std::string& l) {
                                return l.find("cannot load scene 'CreatingElements'") !=
                                       std::string::npos;
                            }),
              1);
}

TEST_F(Menus, TheMenusRateButtonGoesThroughTheGateAndNeverCountsAsRated) {
    MainMenu& menu = mainMenu();
    frames(1);
    menu.RateFunction();
    EXPECT_TRUE(logs.has("rate"));
    EXPECT_TRUE(opened.empty()); // gate on, and this scene has none
    // The same menu object is pressed again, so the gate setting has to be read at each press and
    // not kept from the start.
    useSettings(false);
    menu.RateFunction();
    EXPECT_EQ(opened, std::vector<std::string>{settings->string("urls.storePage")});
    EXPECT_FALSE(engine.store().has("IsRated"));
}

TEST_F(Menus, TheSoundSwitchIsRememberedAndMutesTheWholeGame) {
    SceneObject& b = button("soundBtn", true);
    picture("soundOnIcon", &b);
    picture("soundOffIcon", &b, false);
    SoundButton& sw = b.add<SoundButton>();
    frames(1);
    EXPECT_FALSE(engine.audio().muted());
    sw.ToggleSound();
    EXPECT_EQ(engine.store().get("SoundOn"), 0);
    EXPECT_TRUE(engine.audio().muted());
    EXPECT_FALSE(scene().find("soundOnIcon").sprite->visible);
    EXPECT_TRUE(scene().find("soundOffIcon").sprite->visible);

    // The next run starts silent, before the first sound of its first scene.
    engine.setAudio(nullptr);
    // The fresh audio is unmuted although the store still holds SoundOn = 0; the mute checked
    // below must therefore come from the splash's start.
    EXPECT_FALSE(engine.audio().muted());
    engine.setScene(std::make_unique<Scene>("Splash", engine.clock()));
    SceneObject& logo = picture("Logo", nullptr);
    logo.setLocalPosition({0, 5, 0});
    scene().create("doink").sound = SoundSource{};
    scene().create("Splash").add<Splash>();
    frames(1);
    EXPECT_TRUE(engine.audio().muted());
    sound::setOn(engine, true);
    EXPECT_FALSE(engine.audio().muted());
}

TEST_F(Menus, TheLogoDropsSquashesAndRestsBeforeThePolicyScreen) {
    SceneObject& camera = scene().create("sceneCamera");
    camera.camera = Camera{};
    // Zoom, x and scale all start away from their usual values, so the checks can tell a reset
    // zoom from an untouched one, and a logo returned to its own 0.6 from one set to 1.
    camera.camera->zoom = 2;
    SceneObject& logo = picture("Logo", nullptr);
    logo.setLocalPosition({0.5f, 5, 0});
    logo.setLocalScale({0.6f, 0.6f, 1});
    scene().create("doink").sound = SoundSource{};
    scene().create("Splash").add<Splash>();
    frames(1);
    EXPECT_FLOAT_EQ(camera.camera->zoom, 1);
    frames(33); // 0.57 s: landed, squashing
    EXPECT_NEAR(logo.localPosition().y, -2.38f, 1e-4);
    EXPECT_NEAR(logo.localPosition().x, 0.5f, 1e-4);
    frames(10); // 0.73 s: squashed to half height
    // The squash ends at a y scale of 0.5 itself, not at half of the starting 0.6, which would be
    // 0.3.
    EXPECT_NEAR(logo.localScale().y, 0.5f, 0.02f);
    EXPECT_NEAR(logo.localScale().x, 0.6f, 1e-4);
    frames(20); // 1.07 s: sprung back
    EXPECT_NEAR(logo.localScale().y, 0.6f, 1e-4);
    frames(92); // 2.6 s: still resting (the last wait began with the spring back)
    EXPECT_FALSE(logs.has("cannot load scene 'Policies'"));
    // This brings the total to 168 frames, 2.8 s, so the change of scene falls between 2.6 s and
    // then.
    frames(12);
    EXPECT_TRUE(logs.has("cannot load scene 'Policies'"));
}

TEST_F(Menus, LoadingOpensTheNamedSceneAfterTwoAndAHalfSecondsOrFallsBackToTheMap) {
    // The two expected names must differ: the log is not cleared between rounds, and a repeated
    // name would already be there when the second round checks that it is absent.
    for (auto [named, expected] :
         {std::pair{"ServingScene", "ServingScene"}, std::pair{"", "MapScene"}}) {
        engine.setScene(std::make_unique<Scene>("loading", engine.clock()));
        GameManager::Instance().sceneToLoad = named;
        scene().create("Loading").add<Loading>();
        frames(150); // 2.48 s
        EXPECT_FALSE(logs.has(std::string("cannot load scene '") + expected + "'"));
        frames(3);
        EXPECT_TRUE(logs.has(std::string("cannot load scene '") + expected + "'")) << expected;
    }
    EXPECT_TRUE(logs.has("sceneToLoad is empty"));
}

} // namespace
} // namespace pk
