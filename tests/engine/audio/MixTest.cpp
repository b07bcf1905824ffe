#include "engine/audio/Limiter.h"
#include "engine/audio/MixStage.h"
#include "engine/audio/RecordingOutput.h"
#include "engine/audio/TruePeak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include <unistd.h>

namespace pk {
namespace {

namespace fs = std::filesystem;
constexpr int kRate = 44100;

/// Interleaved stereo frames of a sine at `amplitude` from `start` to `end` seconds,
/// added onto `mix` (the same on both channels, as a centred mono clip sounds).
void addTone(std::vector<float>& mix, float hz, float amplitude, float start, float end) {
    const auto first = std::size_t(start * kRate), last = std::size_t(end * kRate);
    for (std::size_t f = first; f < last && 2 * f + 1 < mix.size(); ++f) {
        float v = amplitude * std::sin(2 * std::numbers::pi_v<float> * hz * float(f) / kRate);
        mix[2 * f] += v;
        mix[2 * f + 1] += v;
    }
}

std::vector<float> limited(std::vector<float> mix, Limiter& limiter, int block = 512) {
    const int frames = int(mix.size() / 2);
    for (int at = 0; at < frames; at += block)
        limiter.process(mix.data() + 2 * at, std::min(block, frames - at));
    return mix;
}

TEST(Limiter, APileUpOfThreeLoudClipsStaysUnderMinusOneDbtp) {
    // Praise, a chime and a tap at full scale within a quarter second: +9 dB
    // over full scale at the worst, with peaks between the samples near the top.
    std::vector<float> mix(std::size_t(2 * kRate * 2), 0.0f);
    addTone(mix, 220, 1.0f, 0.10f, 1.20f);
    addTone(mix, 3300, 1.0f, 0.25f, 0.90f);
    addTone(mix, 11025.5f, 1.0f, 0.35f, 0.60f); // near a quarter of the rate: peaks fall between
    ASSERT_GT(truePeakDb(mix, 2, 0), 8.0f);
    Limiter limiter(kRate);
    std::vector<float> out = limited(mix, limiter);
    EXPECT_LE(truePeakDb(out, 2, 0), -1.0f);
    EXPECT_LE(truePeakDb(out, 2, 1), -1.0f);
}

TEST(Limiter, AMixUnderTheCeilingPassesUntouchedOnlyLater) {
    std::vector<float> mix(std::size_t(2 * kRate), 0.0f);
    addTone(mix, 440, 0.5f, 0, 1);
    Limiter limiter(kRate);
    std::vector<float> out = limited(mix, limiter, 333);
    const auto delay = std::size_t(2 * limiter.lookahead());
    for (std::size_t i = delay; i < out.size(); i += 97)
        ASSERT_FLOAT_EQ(out[i], mix[i - delay]) << "sample " << i;
    EXPECT_FLOAT_EQ(limiter.gain(), 1);
}

TEST(Limiter, ComesBackSmoothlyAfterALoudMomentWithoutPumping) {
    // A loud burst over a steady bed: afterwards the gain rises steadily,
    // never dipping again, and the bed is back at its level within a second.
    std::vector<float> mix(std::size_t(2 * kRate * 2), 0.0f);
    addTone(mix, 200, 0.3f, 0, 2);
    addTone(mix, 1000, 1.5f, 0.2f, 0.3f);
    Limiter limiter(kRate);
    float last = 0;
    std::vector<float> block(2 * 441);
    for (int b = 0; b < 200; ++b) {
        std::copy_n(mix.begin() + 2 * 441 * b, block.size(), block.begin());
        limiter.process(block.data(), 441);
        if (b > 32) {
            EXPECT_GE(limiter.gain(), last) << "block " << b;
        }
        last = limiter.gain();
    }
    EXPECT_GT(last, 0.97f);
}

TEST(MixStage, DucksMusicAndEffectsUnderTheVoiceWithItsAttackAndRelease) {
    struct Step {
        float seconds;
        bool voice;
        float duckDb; ///< where the duck is after the step
    };
    const Step steps[] = {
        {0.025f, true, -4}, // half the 50 ms attack
        {0.025f, true, -8}, // all of it
        {1.0f, true, -8},   // held while the line speaks
        {0.15f, false, -4}, // half the 300 ms release
        {0.15f, false, 0},  // back
        {0.5f, false, 0},
    };
    MixStage stage;
    for (const Step& s : steps) {
        stage.advance(s.seconds, s.voice);
        EXPECT_NEAR(stage.duckDb(), s.duckDb, 1e-4f) << s.seconds << " s, voice " << s.voice;
        EXPECT_NEAR(
            20 * std::log10(stage.gain(SoundGroup::Music) / MixStage{}.gain(SoundGroup::Music)),
            s.duckDb, 1e-3f);
        EXPECT_FLOAT_EQ(stage.gain(SoundGroup::Voice), MixStage::kCentreGain);
    }
}

TEST(MixStage, GroupVolumesAreClampedAndCentredAtEqualPower) {
    MixStage stage;
    EXPECT_NEAR(2 * stage.gain(SoundGroup::Voice) * stage.gain(SoundGroup::Voice), 1, 1e-6f)
        << "two channels at -3 dB carry the clip's own power";
    EXPECT_NEAR(20 * std::log10(stage.gain(SoundGroup::Voice) / stage.gain(SoundGroup::Effects)),
                MixStage::kUnderVoiceDb, 1e-4f)
        << "the rest sits under the voice";
    struct Case {
        float volume, kept;
    };
    for (const Case c : {Case{0.5f, 0.5f}, Case{2, 1}, Case{-1, 0}, Case{std::nanf(""), 0}}) {
        stage.setVolume(SoundGroup::Voice, c.volume);
        EXPECT_FLOAT_EQ(stage.volume(SoundGroup::Voice), c.kept);
        EXPECT_FLOAT_EQ(stage.gain(SoundGroup::Voice), c.kept * MixStage::kCentreGain);
    }
    EXPECT_FLOAT_EQ(stage.volume(SoundGroup::Music), 1) << "one group's volume leaves the others";
}

/// A temporary folder with a loud 0.2 s tone clip, "tone.wav" (22 050 Hz mono).
struct ToneFolder {
    fs::path dir = fs::temp_directory_path() / ("pk-mix-" + std::to_string(::getpid()));
    ToneFolder() {
        fs::create_directories(dir);
        std::ofstream o(dir / "tone.wav", std::ios::binary);
        auto put = [&](std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                o.put(char(v >> (8 * i) & 0xff));
        };
        const std::uint32_t frames = 4410;
        o.write("RIFF", 4);
        put(36 + frames * 2, 4);
        o.write("WAVEfmt ", 8);
        put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
        o.write("data", 4);
        put(frames * 2, 4);
        for (std::uint32_t i = 0; i < frames; ++i)
            put(std::uint16_t(std::int16_t(30000 * std::sin(0.2 * double(i)))), 2);
    }
    ~ToneFolder() { fs::remove_all(dir); }
};

std::vector<char> bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RecordingOutput, WritesOneFrameOfMixAFrameTheSameEveryRun) {
    ToneFolder folder;
    const std::string tone = (folder.dir / "tone.wav").string();
    auto record = [&](const std::string& name) {
        auto voice = [](const std::string&) { return SoundKind{SoundGroup::Voice, 0, -1}; };
        RecordingOutput out((folder.dir / name).string(), 1.0f / 60, voice);
        for (int frame = 0; frame < 30; ++frame) {
            // Three of them at once: the limiter holds the peak.
            if (frame % 10 == 0)
                for (VoiceId id = 1; id <= 3; ++id)
                    out.start(id + VoiceId(frame), tone, 0, false, 1);
            out.poll();
        }
        EXPECT_NEAR(out.seconds(), 0.5, 1e-9);
    };
    record("a.wav");
    record("b.wav");
    std::vector<char> a = bytesOf(folder.dir / "a.wav");
    const Limiter limiter(RecordingOutput::kRate);
    EXPECT_EQ(a.size(), 44 + (22050 + std::size_t(limiter.lookahead())) * 4);
    EXPECT_EQ(a, bytesOf(folder.dir / "b.wav")) << "the same calls give the same file";
    EXPECT_EQ(bytesOf(folder.dir / "a.voice.wav").size(), 44 + 22050 * 2u);
    std::vector<float> mix;
    for (std::size_t i = 44; i + 1 < a.size(); i += 2)
        mix.push_back(
            float(std::int16_t(std::uint16_t(std::uint8_t(a[i]) | std::uint8_t(a[i + 1]) << 8))) /
            32767.0f);
    EXPECT_LE(truePeakDb(mix, 2, 0), -1.0f);
    EXPECT_GT(truePeakDb(mix, 2, 0), -3.0f) << "the clips are heard";
}

TEST(RecordingOutput, AFileThatCannotBeWrittenIsSaidAtOnce) {
    EXPECT_THROW(RecordingOutput("/nonexistent-folder/x.wav", 1.0f / 60, nullptr),
                 std::runtime_error);
}

} // namespace
} // namespace pk
