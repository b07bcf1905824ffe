/*
 * Checks that one sound holder lives on through scene changes. Each scene built here brings its
 * own holder, and a holder takes effect only once a frame has started it, so the tests set a
 * scene, run a frame and then look at Instance(). The clip text records which scene a sound came
 * from, which tells the survivor from a copy.
 */
#include "core/SoundsManager.h"
#include "CoreFixture.h"
#include "core/CoreScripts.h"

namespace pk {
namespace {

using test::CoreFixture;

class SoundHolder : public CoreFixture {
protected:
    SoundHolder() { registerCoreScripts(ScriptRegistry::shared()); }

    // A scene whose holder carries "correct_s" with a clip named after the scene.
    std::unique_ptr<Scene> sceneWithHolder(const std::string& name) {
        auto s = std::make_unique<Scene>(name, engine.clock());
        SceneObject& holder = s->create("SoundsManager");
        holder.add<SoundsManager>();
        SceneObject& correct = s->create("correct_s", &holder);
        correct.sound = SoundSource{};
        correct.sound->clip = "from " + name;
        return s;
    }
};

TEST_F(SoundHolder, TheFirstHolderSurvivesEverySceneChangeAndLaterCopiesVanish) {
    engine.setScene(sceneWithHolder("MainMenu"));
    frames(1);
    SoundsManager* first = SoundsManager::Instance();
    ASSERT_NE(first, nullptr);

    for (const char* next : {"CreatingElements", "MapScene"}) {
        // The new scene brings a second holder and a second "correct_s"; one frame later the
        // counts must be back to one, with the clip still the one from MainMenu.
        engine.setScene(sceneWithHolder(next));
        frames(1); // the copy starts, sees the survivor and goes at the frame's end
        EXPECT_EQ(SoundsManager::Instance(), first) << next;
        EXPECT_EQ(scene().findAll("SoundsManager").size(), 1u) << next;
        EXPECT_EQ(scene().findAll("correct_s").size(), 1u) << next;
        EXPECT_EQ(scene().find("correct_s").sound->clip, "from MainMenu") << next;
        u.playSound("correct_s");
        EXPECT_TRUE(u.soundPlaying("correct_s"));
    }
    EXPECT_EQ(logs.errors, 0);
}

// During the copy's first frame both holders exist; a lookup must already
// reach the survivor's sound.
TEST_F(SoundHolder, SoundsAreFoundOnTheSurvivorInTheCopysFirstFrame) {
    engine.setScene(sceneWithHolder("MainMenu"));
    frames(1);
    engine.setScene(sceneWithHolder("GiftScene"));
    EXPECT_EQ(scene().find("correct_s").sound->clip, "from MainMenu");
}

TEST_F(SoundHolder, AHolderBelowTheTopLevelKeepsItsWholeTree) {
    auto s = std::make_unique<Scene>("Splash", engine.clock());
    SceneObject& root = s->create("Audio");
    SceneObject& holder = s->create("SoundsManager", &root);
    holder.add<SoundsManager>();
    engine.setScene(std::move(s));
    frames(1);
    // This scene is created empty, so a holder found in it can only have been carried over from
    // Splash, where it sat below "Audio".
    engine.setScene(std::make_unique<Scene>("Policies", engine.clock()));
    EXPECT_NO_THROW(scene().find("SoundsManager"));
    EXPECT_NE(SoundsManager::Instance(), nullptr);
}

TEST_F(SoundHolder, NoHolderBeforeOneStartsAndNoneOnceItIsDestroyed) {
    engine.setScene(sceneWithHolder("MainMenu"));
    // The scene is set but no frame has run, so the holder has not started and is not yet the
    // instance.
    EXPECT_EQ(SoundsManager::Instance(), nullptr);
    frames(1);
    EXPECT_NE(SoundsManager::Instance(), nullptr);
    u.destroyObject("SoundsManager");
    // Destruction takes effect with the frame; after it Instance() must be null again, or the next
    // scene's holder would give way to one that is gone.
    frames(1);
    EXPECT_EQ(SoundsManager::Instance(), nullptr);
    // A later scene's holder then takes over.
    engine.setScene(sceneWithHolder("MapScene"));
    frames(1);
    EXPECT_NE(SoundsManager::Instance(), nullptr);
    EXPECT_EQ(scene().find("correct_s").sound->clip, "from MapScene");
}

} // namespace
} // namespace pk
