/*
 * Checks that a kiss, triggered by an event sent to the cat, sounds on top of what its source is
 * playing. The fixture gives the source a clip already under way; the tests then recognise kisses
 * as children of that source that carry the kiss clip, and run frames to move them on.
 */
#include "EffectFixture.h"

#include "effects/PlayKissSFX.h"

#include "../input/TestClips.h"

namespace pk {
namespace {

using test::EffectFixture;

class PlayKiss : public EffectFixture {
protected:
    PlayKiss() {
        SceneObject& voice = scene().create("catVoice");
        voice.sound = SoundSource{};
        voice.sound->clip = "meow_s";
        voice.sound->volume = 0.4f;
        voice.sound->playing = true;
        // Part-way in, so a restart would show as a position below 0.7.
        voice.sound->position = 0.7f;
        source = &voice;
        SceneObject& cat = spriteAt("cat", {0, 0, 0});
        kiss = &cat.add<PlayKissSFX>();
        kiss->aSource = source;
        kiss->aClip = "kiss_s";
        frames(1);
    }
    // The kisses now sounding under the source.
    std::vector<SceneObject*> kisses() {
        // The pointers are good only until a finished kiss is cleared away, so collect them again
        // after running frames.
        std::vector<SceneObject*> out;
        for (std::size_t i = 0; i < source->childCount(); ++i)
            if (source->child(i).sound && source->child(i).sound->clip == "kiss_s")
                out.push_back(&source->child(i));
        return out;
    }
    // Members are built before the constructor body, so the clips are ready when its frame runs.
    test::TestClips clips{engine, {"meow_s", "kiss_s"}};
    SceneObject* source = nullptr;
    PlayKissSFX* kiss = nullptr;
};

TEST_F(PlayKiss, OverlapsWhatTheSourceIsPlayingInsteadOfRestartingIt) {
    ASSERT_EQ(scene().find("cat").send("PlayKiss"), 1);
    ASSERT_EQ(scene().find("cat").send("PlayKiss"), 1); // a second kiss overlaps the first
    frames(1);
    EXPECT_TRUE(source->sound->playing);
    EXPECT_EQ(source->sound->clip, "meow_s");
    EXPECT_GT(source->sound->position, 0.7f); // going on, not started over
    auto now = kisses();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_TRUE(now[0]->sound->playing);
    // The kiss takes over the source's own volume of 0.4.
    EXPECT_FLOAT_EQ(now[0]->sound->volume, 0.4f);
    EXPECT_FALSE(now[0]->sound->loop);
}

TEST_F(PlayKiss, FinishedKissesAreClearedAway) {
    scene().find("cat").send("PlayKiss");
    frames(1);
    ASSERT_EQ(kisses().size(), 1u);
    seconds(1.1f); // the one-second clip has run out
    frames(1);
    EXPECT_TRUE(kisses().empty());
}

TEST_F(PlayKiss, WithoutASourceTheEventFailsWithTheObjectNamed) {
    // The failure arrives as a log line naming component, method and object; send does not throw.
    kiss->aSource = nullptr;
    scene().find("cat").send("PlayKiss");
    EXPECT_TRUE(logs.has("error in PlayKissSFX.PlayKiss: 'cat' has no kiss sound source"));
}

} // namespace
} // namespace pk
