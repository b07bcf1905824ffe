// Which language the game speaks, and which volume group a clip plays in.

#include "core/Language.h"
#include "core/Volumes.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

TEST(Language, TheCornersChoiceThenTheSettingThenTheSystemThenEnglish) {
    struct Case {
        const char* what;
        int stored;
        const char* setting;
        std::vector<std::string> system;
        const char* chosen;
    };
    // A stored choice counts from 1, with 0 for none: 2 gives es, 10 gives the last of the ten
    // codes, and 11 or -1 falls through to the next source. The setting auto, or a code the game
    // lacks such as xx, leaves the choice to the system's list, which is searched in its own
    // order: sw is skipped and pt wins over es.
    const Case cases[] = {
        {"nothing: English", 0, "auto", {}, "en"},
        {"the system's first we have", 0, "auto", {"sw", "pt", "es"}, "pt"},
        {"none of the system's", 0, "auto", {"sw", "ja"}, "en"},
        {"the setting over the system", 0, "ru", {"es"}, "ru"},
        {"an unknown setting is no choice", 0, "xx", {"de"}, "de"},
        {"the corner over everything", 2, "ru", {"de"}, "es"},
        {"the corner's last language", 10, "auto", {}, "ru"},
        {"a stored value out of range", 11, "auto", {"it"}, "it"},
        {"a negative stored value", -1, "auto", {}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(language::choose(c.stored, c.setting, c.system), c.chosen) << c.what;
    EXPECT_EQ(language::codes().front(), "en");
    EXPECT_EQ(language::codes().size(), 10u);
}

TEST(Volumes, EveryClipHasItsGroupAndStepsGetLouder) {
    using volumes::Group;
    EXPECT_EQ(volumes::groupOf("music_s"), Group::Music);
    for (const char* voice : {"tts1", "tts7", "guide_t1", "guide_t2", "breakTime"})
        EXPECT_EQ(volumes::groupOf(voice), Group::Voice) << voice;
    for (const char* effect : {"doink", "task_s", "correct_s", "oven_s"})
        EXPECT_EQ(volumes::groupOf(effect), Group::Effects) << effect;
    EXPECT_EQ(volumes::gainOfStep(0), 0.0f);
    EXPECT_EQ(volumes::gainOfStep(progress::kVolumeSteps), 1.0f);
    // Starts at 1 so that s - 1 reaches down to the silent step 0. The comparison is strict: two
    // neighbouring steps with the same gain fail.
    for (int s = 1; s <= progress::kVolumeSteps; ++s)
        EXPECT_GT(volumes::gainOfStep(s), volumes::gainOfStep(s - 1));
    EXPECT_EQ(volumes::gainOfStep(99), 1.0f) << "clamped";
}

} // namespace
} // namespace pk
