/*
 * Checks the sound generator's clips in two ways. The first three tests read the WAV files already
 * in PK_BUILD_SOUNDS_DIR, which must be filled before they run, and look at length, peak level and
 * loop seams. The last two run PK_GEN_SOUNDS into a temporary folder of their own, with chosen or
 * missing speech programs, and check the clips it leaves there. The hand-kept name lists drive all
 * of them, so a new sound must be added to its list to be tested.
 */
#include "Shell.h"
#include "engine/audio/WavLength.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace pk {
namespace {

namespace fs = std::filesystem;

// Every sound object name the scenes use, from the game's behaviour document,
// kept here by hand: a name the generator forgets must fail this test.
const std::vector<std::string> kSceneSounds = {
    "appear_s",
    "boxFall_s",
    "celebration_s",
    "chomp_s",
    "click_s",
    "clock_s",
    "coinsCollection_s",
    "cooking1_s",
    "cooking2_s",
    "cooking3_s",
    "correct_s",
    "cutSingle_s",
    "delete_s",
    "fall_s",
    "fall2_s",
    "grainPour_s",
    "liquidPour_s",
    "machine1_s",
    "machine2_s",
    "machineBtn_s",
    "mixturePour_s",
    "mouseDown_s",
    "mouseLeave_s",
    "mouseUp_s",
    "oven_s",
    "ovenClose_s",
    "ovenOpen_s",
    "pop_s",
    "putDown_s",
    "rolling_s",
    "salt_s",
    "smash_s",
    "spin1_s",
    "spin2_s",
    "strainer_s",
    "takeOut_s",
    "task_s",
    "tick_s",
    "walk_s",
    "wrong_s",
    "tada",
    "drumBeat",
    "jado",
    "oldSwish",
    "newSwish",
    "doink",
    "music_s",
};
// Kept apart from the scene sounds because the speaker test counts these alone: the "9 by
// festival" it expects is the size of this list, so the two must change together.
const std::vector<std::string> kVoiceLines = {"tts1", "tts2", "tts3",     "tts4",    "tts5",
                                              "tts6", "tts7", "guide_t1", "guide_t2"};
// The sounds scenes loop (pouring, machines, cooking, ticking, walking, music);
// the oven's hum is one clip as long as the bake.
const std::vector<std::string> kLoops = {
    "tick_s",        "clock_s",    "walk_s",     "liquidPour_s", "grainPour_s",
    "mixturePour_s", "strainer_s", "salt_s",     "machine1_s",   "machine2_s",
    "rolling_s",     "cooking1_s", "cooking2_s", "cooking3_s",   "music_s"};

// Reads a clip's 16-bit samples as floats from -1 to just under 1. A file that cannot be opened
// gives an empty vector, not an error, so callers have to notice that themselves.
std::vector<float> samples(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // The extra parentheses round the first iterator stop the line from being parsed as a function
    // declaration.
    std::vector<char> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out;
    // Low byte first; the casts to unsigned keep a negative char from spreading its sign into the
    // high byte. Bytes 0x00 0xC0 make 0xC000, which is -16384 as int16 and -0.5 as a float. The
    // bound on i + 1 drops an odd last byte.
    for (std::size_t i = 44; i + 1 < all.size(); i += 2) // the generator's plain 44-byte header
        out.push_back(float(std::int16_t(std::uint8_t(all[i]) | std::uint8_t(all[i + 1]) << 8)) /
                      32768.0f);
    return out;
}

std::vector<std::string> everything() {
    std::vector<std::string> all = kSceneSounds;
    all.insert(all.end(), kVoiceLines.begin(), kVoiceLines.end());
    return all;
}

TEST(GeneratedSounds, EveryNameTheScenesUseHasAClip) {
    for (const std::string& name : everything()) {
        fs::path p = fs::path(PK_BUILD_SOUNDS_DIR) / (name + ".wav");
        // The result is empty when no length can be read, so the ASSERT must come before the
        // dereferences below.
        auto len = wavLength(p.string());
        ASSERT_TRUE(len) << "no clip for " << name << " at " << p;
        EXPECT_GT(*len, 0.05f) << name;
        EXPECT_LT(*len, 30.0f) << name;
    }
}

TEST(GeneratedSounds, NothingIsLoud) {
    for (const std::string& name : everything()) {
        auto s = samples(fs::path(PK_BUILD_SOUNDS_DIR) / (name + ".wav"));
        // Starting from 0 makes a missing or empty clip fail the silence check below.
        float peak = 0;
        for (float v : s)
            peak = std::max(peak, std::fabs(v));
        // In 16-bit terms the loudest sample must lie between 1639 and 21299, on either side of
        // zero.
        EXPECT_GT(peak, 0.05f) << name << " is silent";
        EXPECT_LE(peak, 0.65f) << name << " is too loud for the little ones";
    }
}

TEST(GeneratedSounds, LoopsRunIntoTheirStartWithoutAClick) {
    for (const std::string& name : kLoops) {
        auto s = samples(fs::path(PK_BUILD_SOUNDS_DIR) / (name + ".wav"));
        // Also guards front(), back() and the index into `steps`, none of which is valid for an
        // empty clip.
        ASSERT_GT(s.size(), 1000u) << name;
        // The step from the last sample to the first must look like any other step
        // of the clip, not like a jump.
        std::vector<float> steps;
        for (std::size_t i = 1; i < s.size(); ++i)
            steps.push_back(std::fabs(s[i] - s[i - 1]));
        std::sort(steps.begin(), steps.end());
        // The 99th percentile, not the maximum, so that one click inside the clip cannot widen the
        // limit. With 22050 samples there are 22049 steps and this takes index 21828 of the sorted
        // list.
        float typical = steps[steps.size() * 99 / 100];
        float seam = std::fabs(s.front() - s.back());
        // The floor of 0.01 is for smooth or quiet clips: a typical step of 0.002 would allow a
        // seam of only 0.004, while one of 0.03 allows 0.06.
        EXPECT_LE(seam, std::max(0.01f, 2 * typical)) << name;
    }
}

TEST(GeneratedSounds, WithoutEspeakTheVoiceLinesAreMelodiesAndTheRunSucceeds) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("pk-gen-sounds-" + std::to_string(::getpid()));
    std::string cmd = std::string(PK_GEN_SOUNDS) + " " + dir.string() +
                      " --espeak /nonexistent/espeak-ng >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (const std::string& name : everything())
        EXPECT_TRUE(wavLength((dir / (name + ".wav")).string())) << name;
    fs::remove_all(dir);
}

// Returns what a command printed. A non-zero status is marked as a failure of the calling test,
// but the text still comes back so the caller's checks can go on.
std::string output(const std::string& cmd) {
    test::Exit e = test::shell(cmd);
    EXPECT_EQ(e.status, 0) << cmd;
    return e.output;
}

// Who spoke each English line, as the generator lists it for the sound report.
std::vector<std::string> speakers(const fs::path& dir) {
    // Each entry is a name and a speaker parted by white space; the name is read only to step over
    // it. A missing file gives an empty list, which fails the caller's comparison.
    std::ifstream in(dir / ".spoken");
    std::vector<std::string> by;
    for (std::string name, speaker; in >> name >> speaker;)
        by.push_back(speaker);
    return by;
}

// festival's voice speaks English where it is installed; where it is not (or
// festival fails), espeak-ng does, and the run says which voice spoke.
TEST(GeneratedSounds, EnglishIsSpokenByFestivalWhereItIsAndByEspeakOtherwise) {
    const std::string espeak = "/usr/bin/espeak-ng", festival = "/usr/bin/text2wave";
    // espeak-ng is the fallback under test, so without it there is nothing to compare.
    if (!fs::exists(espeak)) GTEST_SKIP() << "espeak-ng is not installed";
    const fs::path dir = fs::temp_directory_path() / ("pk-voices-" + std::to_string(::getpid()));
    struct Case {
        std::string festival;
        const char* says;
        const char* speaker;
    };
    // A path that does not exist forces the fallback on every machine; the festival case joins
    // only where both the program and its voice folder are found.
    std::vector<Case> cases = {{"/nonexistent/text2wave", "0 by festival", "espeak-ng"}};
    if (fs::exists(festival) && fs::exists("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts"))
        cases.push_back(
            {festival, "9 by festival (cmu_us_slt_arctic_hts), 0 by espeak-ng", "festival"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.festival);
        // Clips and the speaker list left by the case before would otherwise satisfy this case's
        // checks.
        fs::remove_all(dir);
        // stderr is dropped, so the line that says who spoke has to come on stdout.
        const std::string out =
            output(std::string(PK_GEN_SOUNDS) + " " + dir.string() + " --festival " + c.festival +
                   " --espeak " + espeak + " 2>/dev/null");
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        const std::vector<std::string> by = speakers(dir);
        // Comparing whole vectors checks the count and the speaker at once: nine entries, all
        // naming the same voice.
        EXPECT_EQ(by, std::vector<std::string>(kVoiceLines.size(), c.speaker));
        for (const std::string& name : kVoiceLines)
            EXPECT_TRUE(wavLength((dir / (name + ".wav")).string())) << name;
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace pk
