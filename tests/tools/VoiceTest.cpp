// The voice lines' tune and hearing: the pitch tracker against tones whose pitch
// is known, the tunes laid on a voiced sound, and the report's checks of both.

#include "Intonation.h"
#include "Pitch.h"
#include "Recognise.h"
#include "Synth.h"
#include "Targets.h"
#include "Voices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace pk {
namespace {

namespace fs = std::filesystem;
constexpr int kRate = 22050;

// A buzz like a voice's vowel (twenty harmonics falling off as 1/k) whose
// pitch moves from `fromHz` to `toHz` on a log scale.
std::vector<float> voiced(float fromHz, float toHz, float seconds) {
    std::vector<float> s(std::size_t(seconds * kRate));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double along = double(i) / double(s.size());
        const double hz = fromHz * std::pow(double(toHz) / fromHz, along);
        phase += 2 * std::numbers::pi * hz / kRate;
        double v = 0;
        for (int k = 1; k <= 20; ++k)
            v += std::sin(double(k) * phase) / k;
        s[i] = float(0.2 * v);
    }
    return s;
}

std::vector<float> noise(float seconds) {
    gen::Noise n(7);
    std::vector<float> s(std::size_t(seconds * kRate));
    for (float& v : s)
        v = 0.2f * n.next();
    return s;
}

TEST(Pitch, ReadsTonesWhosePitchIsKnown) {
    struct Case {
        const char* what;
        std::vector<float> samples;
        std::function<void(const gen::PitchFigures&)> check;
    };
    const std::vector<Case> cases = {
        {"a steady 200 Hz buzz", voiced(200, 200, 0.5f),
         [](const gen::PitchFigures& f) {
             EXPECT_NEAR(f.medianHz, 200, 2);
             EXPECT_LT(f.range, 0.3f);
             EXPECT_NEAR(f.movement, 0, 0.3f);
         }},
        {"an octave glide up, 150 to 300 Hz", voiced(150, 300, 0.6f),
         [](const gen::PitchFigures& f) {
             // The first and last fifths' medians sit a tenth in from either end.
             EXPECT_NEAR(f.movement, 12 * 0.8f, 1.0f);
             EXPECT_GT(f.peakAt, 0.85f);
         }},
        {"a fall from 300 to 200 Hz", voiced(300, 200, 0.6f),
         [](const gen::PitchFigures& f) {
             EXPECT_LT(f.movement, -5.0f);
             EXPECT_LT(f.peakRise, 0.5f);
         }},
        {"a hiss has no pitch", noise(0.5f),
         [](const gen::PitchFigures& f) { EXPECT_EQ(f.voicedFrames, 0); }},
        {"silence has no pitch", std::vector<float>(kRate / 2, 0.0f),
         [](const gen::PitchFigures& f) { EXPECT_EQ(f.voicedFrames, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(gen::pitchFigures(gen::pitchContour(c.samples, kRate)));
    }
}

gen::PitchFigures figures(const std::vector<float>& s) {
    return gen::pitchFigures(gen::pitchContour(s, kRate));
}

// Each tune moves a steady vowel's pitch the way its name says, keeps its
// length, and the plain one gives the sound back as it was.
TEST(Intonation, EachTuneMovesAVowelAsItsNameSays) {
    const std::vector<float> vowel = voiced(180, 180, 0.6f);
    struct Case {
        gen::Intonation tune;
        std::function<void(const gen::PitchFigures&)> check;
    };
    const std::vector<Case> cases = {
        {gen::Intonation::Plain,
         [](const gen::PitchFigures& f) {
             EXPECT_NEAR(f.medianHz, 180, 3);
             EXPECT_NEAR(f.movement, 0, 0.5f);
         }},
        {gen::Intonation::Rising,
         [](const gen::PitchFigures& f) { EXPECT_GT(f.movement, gen::kRisingMin + 2); }},
        {gen::Intonation::Falling,
         [](const gen::PitchFigures& f) { EXPECT_LT(f.movement, -gen::kFallingMin); }},
        {gen::Intonation::Excited,
         [](const gen::PitchFigures& f) {
             EXPECT_GT(f.peakRise, gen::kExcitedPeakMin + 2);
             EXPECT_GT(f.peakAt, 0.3f);
             EXPECT_LT(f.peakAt, 0.6f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(gen::intonationName(c.tune));
        const std::vector<float> sung = gen::intone(vowel, kRate, c.tune);
        ASSERT_EQ(sung.size(), vowel.size());
        c.check(figures(sung));
    }
    // Plain: the same samples, bar rounding where the grains overlap.
    const std::vector<float> plain = gen::intone(vowel, kRate, gen::Intonation::Plain);
    double err = 0, power = 0;
    for (std::size_t i = 0; i < vowel.size(); ++i)
        err += (plain[i] - vowel[i]) * (plain[i] - vowel[i]), power += vowel[i] * vowel[i];
    EXPECT_LT(10 * std::log10(err / power), -30.0);
}

// A hiss ("s", "sh") has no pitch to move: a tune leaves it as it was, and a
// voice with it is moved only where it is voiced.
TEST(Intonation, LeavesUnvoicedSoundsAlone) {
    std::vector<float> line = noise(0.2f);
    const std::vector<float> vowel = voiced(180, 180, 0.5f);
    line.insert(line.end(), vowel.begin(), vowel.end());
    const std::vector<float> sung = gen::intone(line, kRate, gen::Intonation::Rising);
    ASSERT_EQ(sung.size(), line.size());
    double err = 0, power = 0;
    for (std::size_t i = 0; i < std::size_t(0.15f * kRate); ++i)
        err += (sung[i] - line[i]) * (sung[i] - line[i]), power += line[i] * line[i];
    EXPECT_LT(10 * std::log10(err / power), -30.0);
    EXPECT_GT(figures(sung).movement, gen::kRisingMin);
}

TEST(Hearing, CountsTheWordsHeardRight) {
    struct Case {
        const char* said;
        const char* heard;
        float right;
    };
    const Case cases[] = {
        {"Well done!", "well done", 1.0f},
        {"You did it!", "you didn't", 1.0f / 3}, // one word lost, one changed
        {"Super!", "soup", 0.0f},
        {"Rub your finger", "rub a your finger", 2.0f / 3}, // one word too many
        {"Great!", "", 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(report::wordsRight(c.said, c.heard), c.right, 1e-4f) << c.said;
    EXPECT_EQ(report::plainWords("Rub your finger on pizza to spread Ketchup!"),
              "rub your finger on pizza to spread ketchup");
}

gen::Samples clip(const std::vector<float>& s) {
    return {kRate, s};
}

// The report's tune check: a line festival spoke must move as its tune says;
// espeak-ng's lines keep espeak-ng's own tune and are not held to one.
TEST(VoiceReport, NamesALineWhoseTuneIsWrong) {
    const gen::Samples falling = clip(voiced(260, 180, 0.5f));
    const gen::Samples rising = clip(voiced(180, 260, 0.5f));
    const std::vector<report::VoiceClip> lines = {
        {"tts2", "Well done!", "festival", gen::Intonation::Falling, &falling},
        {"tts4", "Super!", "festival", gen::Intonation::Rising, &falling},
        {"tts7", "Wonderful!", "festival", gen::Intonation::Excited, &rising},
        {"tts3", "Yummy!", "espeak-ng", gen::Intonation::Rising, &falling},
    };
    report::Misses misses;
    report::checkTunes(lines, misses);
    std::string all;
    for (const std::string& m : misses.lines())
        all += m + "\n";
    EXPECT_EQ(all.find("tts2"), std::string::npos) << all;
    EXPECT_NE(all.find("tts4: rising tune"), std::string::npos) << all;
    EXPECT_NE(all.find("tts7: excited tune: its peak at"), std::string::npos) << all;
    EXPECT_EQ(all.find("tts3"), std::string::npos) << all;
}

// The forced choice, with a stand-in recogniser that always hears "you did it":
// the line that is not "You did it!" is named as heard wrong, and a recogniser
// that cannot be run is a miss, never a pass.
TEST(VoiceReport, NamesALineHeardAsAnother) {
    const fs::path dir = fs::temp_directory_path() / ("pk-hearing-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path fake = dir / "recogniser";
    {
        std::ofstream out(fake);
        out << "#!/bin/sh\necho 'you did it'\n";
    }
    ::chmod(fake.c_str(), 0755);
    const gen::Samples sound = clip(voiced(200, 200, 0.4f));
    const std::vector<report::VoiceClip> lines = {
        {"tts4", "Super!", "festival", gen::Intonation::Rising, &sound},
        {"tts5", "You did it!", "festival", gen::Intonation::Excited, &sound},
        {"guide_t1", "Click vegetable", "melody", gen::Intonation::Plain, &sound},
    };
    report::Misses misses;
    report::checkHearing(lines, {fake.string(), dir}, dir, misses);
    ASSERT_EQ(misses.lines().size(), 1u);
    EXPECT_EQ(misses.lines()[0], "tts4: heard as \"you did it\" among the lines, not as \"super\"");

    report::Misses none;
    report::checkHearing(lines, {(dir / "missing").string(), dir}, dir, none);
    ASSERT_EQ(none.lines().size(), 2u);
    EXPECT_NE(none.lines()[0].find("could not be run"), std::string::npos);
    fs::remove_all(dir);
}

} // namespace
} // namespace pk
