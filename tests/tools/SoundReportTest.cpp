#include "Loudness.h"
#include "Measure.h"
#include "Shell.h"
#include "Synth.h"
#include "Wav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

namespace pk {
namespace {

namespace fs = std::filesystem;
// makeLoop takes seconds but no rate, so this must equal the rate it works at, or the hum below
// would not close on whole cycles.
constexpr int kRate = 22050;

std::vector<float> sine(float hz, float amp, float seconds, int rate = kRate) {
    std::vector<float> s(std::size_t(seconds * float(rate)));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amp * std::sin(2 * std::numbers::pi_v<float> * hz * float(i) / float(rate));
    return s;
}

// Signals whose figures are known without a meter: the report must read them so.
TEST(SoundMeasures, ReadKnownSignals) {
    struct Case {
        const char* what;
        std::vector<float> samples;
        std::function<void(const report::Measures&)> check;
    };
    std::vector<float> faded = sine(1000, 0.5f, 1.0f);
    gen::fadeOut(faded, 0.4f);
    const std::vector<Case> cases = {
        {"1 kHz at -20 dBFS peak: -23 LUFS, as the loudness standard's own sine",
         sine(1000, 0.1f, 2.0f),
         [](const report::Measures& m) {
             // A sine of amplitude 0.1 has a mean square of 0.005, or -23.0 dB. The K-weighting
             // lifts 1 kHz by about 0.69 dB, which cancels the -0.691 offset in the loudness
             // formula.
             EXPECT_NEAR(m.loudness, -23.0f, 0.2f);
             EXPECT_NEAR(m.peak, -20.0f, 0.1f);
             EXPECT_NEAR(m.tail, -23.0f, 0.2f); // cut off at full level
             EXPECT_LT(m.lowShare, 0.01f);
             EXPECT_LT(m.loss, 0.1f);
         }},
        {"a 100 Hz hum: all low, and a 300 Hz high-pass takes 19 dB of it", sine(100, 0.3f, 1.0f),
         [](const report::Measures& m) {
             EXPECT_GT(m.lowShare, 0.99f);
             // A second-order high-pass cuts power by 1 + (300/100)^4 = 82 at 100 Hz, which is
             // about 19.1 dB.
             EXPECT_NEAR(m.loss, 10 * std::log10(1 + 81.0f), 0.3f);
         }},
        {"a 6 kHz whistle: all above 4 kHz", sine(6000, 0.3f, 1.0f),
         [](const report::Measures& m) { EXPECT_GT(m.highShare, 0.99f); }},
        {"a tone faded over 400 ms, as the chimes are, has rung out", faded,
         [](const report::Measures& m) { EXPECT_LT(m.tail, -60.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(report::measure(c.samples, kRate, false));
    }
    // The same tone at another rate must read the same, which shows that the weighting filters
    // follow the rate they are given.
    EXPECT_NEAR(gen::loudness(sine(1000, 0.1f, 2.0f, 48000), 48000), -23.0f, 0.1f);
}

// A hum with whole cycles in its loop is the same wave at both ends: an
// equal-power cross-fade swells it by 3 dB at every loop start, equal gain not.
TEST(SoundMeasures, LoopSwellShowsAnEqualPowerCrossFadeOfAHum) {
    // 110 Hz over 2 s is 220 whole cycles, so the two faded copies are in phase and their gains
    // simply add. Halfway through, equal power gives 0.707 + 0.707 = 1.41, or +3 dB, while equal
    // gain gives 0.5 + 0.5 = 1.
    auto hum = [](gen::Crossfade kind) {
        return gen::makeLoop(
            2.0f, 0.3f,
            [](gen::Buffer& b) {
                for (std::size_t i = 0; i < b.size(); ++i)
                    b[i] = 0.3f * std::sin(2 * std::numbers::pi_v<float> * 110 * float(i) / kRate);
            },
            kind);
    };
    EXPECT_GT(report::measure(hum(gen::Crossfade::EqualPower), kRate, true).swell, 2.5f);
    EXPECT_LT(report::measure(hum(gen::Crossfade::EqualGain), kRate, true).swell, 0.3f);
}

TEST(SoundMeasures, TheLimiterHoldsItsCeilingAndLeavesQuietPartsAlone) {
    std::vector<float> s = sine(500, 0.1f, 0.5f);
    std::vector<float> loud = sine(500, 0.9f, 0.1f);
    s.insert(s.end(), loud.begin(), loud.end());
    // A gain of 2 takes the quiet part to 0.2, under the ceiling of 0.6, and would take the loud
    // part to 1.8, which has to be held down.
    gen::limit(s, kRate, 2.0f, 0.6f);
    float top = 0;
    for (float v : s)
        top = std::max(top, std::fabs(v));
    EXPECT_LE(top, 0.6f + 1e-6f);
    float quiet = 0;
    for (std::size_t i = 0; i < std::size_t(kRate / 4); ++i) // well before the loud part
        quiet = std::max(quiet, std::fabs(s[i]));
    EXPECT_NEAR(quiet, 0.2f, 0.005f);
}

std::string run(const std::string& cmd, int& status) {
    test::Exit e = test::shell(cmd);
    status = e.status;
    return e.output;
}

// The report passes the build's clips and fails, naming what is wrong, on a
// thud that is all rumble and stops dead, and on a clip it has no targets for.
TEST(SoundReport, FailsOnAClipThatMissesItsTargets) {
    fs::path dir = fs::temp_directory_path() / ("pk-sound-report-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Works on a copy because the test overwrites a clip, and the other tests read the originals.
    fs::copy(PK_BUILD_SOUNDS_DIR, dir, fs::copy_options::recursive);
    int status = -1;
    std::string out = run(std::string(PK_SOUND_REPORT) + " " + dir.string(), status);
    // The untouched clips must pass first, so that the failure below can only come from the two
    // files written next.
    EXPECT_EQ(status, 0) << out;

    // A steady 60 Hz tone misses three targets at once: it ends at full level, lies wholly below
    // 250 Hz and is mostly lost on a small speaker.
    ASSERT_TRUE(gen::writeWav((dir / "boxFall_s.wav").string(), {kRate, sine(60, 0.4f, 0.3f)}));
    ASSERT_TRUE(gen::writeWav((dir / "stray.wav").string(), {kRate, sine(440, 0.1f, 0.3f)}));
    out = run(std::string(PK_SOUND_REPORT) + " " + dir.string(), status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("boxFall_s: tail dBFS"), std::string::npos) << out;
    EXPECT_NE(out.find("boxFall_s: % below 250 Hz"), std::string::npos) << out;
    EXPECT_NE(out.find("boxFall_s: dB lost on a tablet"), std::string::npos) << out;
    EXPECT_NE(out.find("stray: a clip with no row in the targets"), std::string::npos) << out;
    fs::remove_all(dir);
}

} // namespace
} // namespace pk
