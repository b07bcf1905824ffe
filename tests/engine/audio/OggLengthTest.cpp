/*
 * Ogg files built byte by byte go to a temporary folder, and the length read back is compared with
 * what their page counts and sample rate give. The helpers nest: numbers become bytes, bytes a
 * packet, a packet a page, and joined pages a file. The same pages then show which file a sound
 * folder picks for a clip. One test measures a file encoded by sox instead.
 */
#include "engine/audio/OggLength.h"
#include "engine/audio/SoundFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace pk {
namespace {

namespace fs = std::filesystem;

// Lowest byte first: le(22050, 4) gives 22 56 00 00 in hex. Past the eighth byte it writes zeros,
// since shifting a 64-bit value by 64 or more is undefined.
std::string le(std::uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i)
        s += char(i < 8 ? v >> (8 * i) & 0xff : 0);
    return s;
}

/// One Ogg page around `body` (one packet; the checksum is left 0, as the reader ignores it).
std::string page(std::uint64_t granule, std::uint32_t serial, std::uint32_t sequence,
                 const std::string& body) {
    std::string segments;
    std::size_t left = body.size();
    // Lengths of 255 go on until one below 255 ends the packet: 300 bytes give 255, 45, and
    // exactly 255 give 255, 0. An empty body still needs its single 0, so the test comes last. The
    // number of lengths is stored in one byte, so a body must stay under 65025 bytes.
    do {
        std::size_t n = left < 255 ? left : 255;
        segments += char(n);
        left -= n;
    } while (segments.back() == char(255) || left > 0);
    return "OggS" + std::string(1, '\0') + std::string(1, sequence == 0 ? '\2' : '\0') +
           le(granule, 8) + le(serial, 4) + le(sequence, 4) + le(0, 4) + char(segments.size()) +
           segments + body;
}

std::string vorbisId(std::uint32_t rate) {
    return "\1vorbis" + le(0, 4) + "\1" + le(rate, 4) + le(0, 12) + "\xb8\1";
}

// The process id keeps parallel runs apart, but two of these alive in one process would share a
// folder, and the first to go would delete it.
struct Folder {
    fs::path dir = fs::temp_directory_path() / ("pk-ogg-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(dir); }
    ~Folder() { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
};

TEST(OggLength, ReadsTheSamplesOfTheStreamsLastWholePage) {
    const std::string head = page(0, 7, 0, vorbisId(22050)) + page(0, 7, 1, std::string(300, 'c'));
    const std::string audio = std::string(40, 'a');
    struct Case {
        const char* name;
        std::string file;
        std::optional<float> seconds;
    };
    // Seconds are the last usable count over the rate: 33075 / 22050 = 1.5. The cut page keeps 50
    // of its 68 bytes, so its header is whole but its body is not, and its 44100 must not count.
    const Case cases[] = {
        {"plain", head + page(11025, 7, 2, audio) + page(33075, 7, 3, audio), 1.5f},
        // A page on which no packet ends carries no count; the one before it does.
        {"last page continues a packet",
         head + page(22050, 7, 2, audio) + page(~std::uint64_t(0), 7, 3, audio), 1.0f},
        {"cut short at the end",
         head + page(22050, 7, 2, audio) + page(44100, 7, 3, audio).substr(0, 50), 1.0f},
        {"another stream after it", head + page(22050, 7, 2, audio) + page(99999, 8, 0, audio),
         1.0f},
        {"headers only", head, 0.0f},
        {"not vorbis", page(0, 7, 0, "OpusHead" + std::string(11, '\1')) + page(48000, 7, 1, audio),
         std::nullopt},
        {"rate of 0", page(0, 7, 0, vorbisId(0)) + page(100, 7, 1, audio), std::nullopt},
        {"not ogg", "RIFF and some words that are not a sound", std::nullopt},
        {"empty", "", std::nullopt},
    };
    Folder f;
    for (const Case& c : cases) {
        std::optional<float> got = oggLength(f.write("clip.ogg", c.file).string());
        ASSERT_EQ(got.has_value(), c.seconds.has_value()) << c.name;
        if (got) {
            EXPECT_NEAR(*got, *c.seconds, 1e-5f) << c.name;
        }
    }
    EXPECT_FALSE(oggLength((f.dir / "missing.ogg").string()));
}

// What the page's build packs: sox's own Vorbis files, as long as the WAV they came from.
TEST(OggLength, AgreesWithAWavEncodedBySox) {
    if (std::system("command -v sox >/dev/null 2>&1") != 0) GTEST_SKIP() << "no sox";
    Folder f;
    const fs::path wav = f.dir / "tone.wav", ogg = f.dir / "tone.ogg";
    const std::string make = "sox -n -r 22050 -c 1 -b 16 '" + wav.string() +
                             "' synth 0.73 sine 440 && sox '" + wav.string() + "' -C 4 '" +
                             ogg.string() + "'";
    ASSERT_EQ(std::system(make.c_str()), 0);
    std::optional<float> seconds = oggLength(ogg.string());
    ASSERT_TRUE(seconds);
    // 0.73 s is 16096.5 samples at this rate, so a whole count is already half a sample off.
    EXPECT_NEAR(*seconds, 0.73f, 1.0f / 22050);
}

TEST(SoundFolder, TakesAClipsOggOverItsWav) {
    Folder f;
    f.write("both.wav", "");
    f.write("both.ogg", page(0, 1, 0, vorbisId(8000)) + page(4000, 1, 1, "x"));
    f.write("wavOnly.wav", "");
    SoundFolder folder(f.dir.string());
    EXPECT_EQ(folder.pathOf("both"), (f.dir / "both.ogg").string());
    EXPECT_EQ(folder.pathOf("wavOnly"), (f.dir / "wavOnly.wav").string());
    EXPECT_EQ(folder.pathOf("none"), (f.dir / "none.wav").string());
    ASSERT_TRUE(folder.length("both"));
    EXPECT_NEAR(*folder.length("both"), 0.5f, 1e-5f);
}

} // namespace
} // namespace pk
