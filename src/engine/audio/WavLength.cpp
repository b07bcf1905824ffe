/*
 * Checks a WAV file's header and derives its playing time from it, leaving the samples undecoded.
 * readWav loads the whole file, walks its chunks and passes the format fields to formatDamage
 * before it trusts them for any arithmetic. The walk ends at the first data chunk, so whatever
 * follows that is not looked at. Each failure after opening leaves found set, seconds empty and a
 * reason in damage; a file that cannot be read leaves all three at their defaults.
 */
#include "engine/audio/WavLength.h"

#include "engine/audio/LittleEndian.h"
#include "engine/platform/DataFiles.h"

#include <array>
#include <cstdint>
#include <sstream>

namespace pk {
namespace {

// The rates and sample sizes sound hardware and SDL_mixer take.
constexpr std::uint32_t kLowestRate = 1000, kHighestRate = 384000;
constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xfffe;
// A streamed writer leaves the data size at its maximum: the file then ends the data.
constexpr std::uint32_t kStreamed = 0xffffffffu;

struct Format {
    std::uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0, byteRate = 0;
};

// Returns an empty string when the format holds. Passing means a rate of at least 1000 and a frame
// of at least one byte, so readWav can divide by both.
std::string formatDamage(const Format& f) {
    std::uint16_t tag = f.tag;
    if (tag != kPcm && tag != kFloat && tag != kExtensible)
        return "its samples are in format " + std::to_string(tag) + ", not PCM or float";
    if (f.channels < 1 || f.channels > 8)
        return std::to_string(f.channels) + " channels (1 to 8 play)";
    if (f.rate < kLowestRate || f.rate > kHighestRate)
        return "a rate of " + std::to_string(f.rate) + " Hz (1000 to 384000 play)";
    bool pcmBits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    bool floatBits = f.bits == 32 || f.bits == 64;
    // An extensible format is held to the PCM sizes, so 64-bit samples pass only under the float
    // tag.
    if (tag == kFloat ? !floatBits : !pcmBits)
        return std::to_string(f.bits) + "-bit samples (8, 16, 24 or 32 play)";
    // Two channels of 16 bits must give 2 x 2 = 4 bytes a frame; at 44100 Hz the check below then
    // wants 176400 bytes a second.
    if (f.blockAlign != f.channels * (f.bits / 8))
        return "frames of " + std::to_string(f.blockAlign) + " bytes where " +
               std::to_string(f.channels) + " x " + std::to_string(f.bits) + " bits make " +
               std::to_string(f.channels * (f.bits / 8));
    if (f.byteRate != f.rate * f.blockAlign)
        return "a byte rate of " + std::to_string(f.byteRate) + " where its rate and frames make " +
               std::to_string(f.rate * f.blockAlign);
    return {};
}

} // namespace

WavFacts readWav(const std::string& path) {
    WavFacts facts;
    // Through the data door (an app's clips are packed assets), then read as a stream.
    std::optional<std::string> file = readDataFile(path);
    if (!file) return facts;
    std::istringstream in(std::move(*file), std::ios::binary);
    facts.found = true;
    // Changes the shared facts and returns a copy of them, so a caller can return the result in
    // one step.
    auto damaged = [&facts](std::string why) {
        facts.damage = std::move(why);
        return facts;
    };
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0);

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::string(riff.begin(), riff.begin() + 4) != "RIFF" ||
        std::string(riff.begin() + 8, riff.end()) != "WAVE")
        return damaged("not a WAV file (no RIFF WAVE header)");

    Format f;
    bool haveFormat = false;
    // Walk the chunks: writers put LIST or fact chunks before "data".
    for (;;) {
        std::array<unsigned char, 8> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
            return damaged("the file ends before its sound data");
        std::string id(head.begin(), head.begin() + 4);
        std::uint32_t size = le32(head.data() + 4);
        // Kept so that the skip at the loop's end counts from the chunk's start, however much of
        // the chunk was read meanwhile.
        const std::streamoff body = in.tellg();
        const std::streamoff available = fileSize - body;
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            // Only the first 16 bytes are needed; a longer format chunk is allowed and its tail is
            // skipped below.
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
                return damaged("its format chunk is cut short");
            f.tag = le16(fmt.data());
            f.channels = le16(fmt.data() + 2);
            f.rate = le32(fmt.data() + 4);
            f.byteRate = le32(fmt.data() + 8);
            f.blockAlign = le16(fmt.data() + 12);
            f.bits = le16(fmt.data() + 14);
            if (std::string why = formatDamage(f); !why.empty()) return damaged(why);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return damaged("its sound data comes before its format");
            if (size != kStreamed && std::streamoff(size) > available)
                return damaged("its data says " + std::to_string(size) + " bytes but the file " +
                               "holds " + std::to_string(available) + " (is it cut short?)");
            std::streamoff bytes = size == kStreamed ? available : std::streamoff(size);
            if (size != kStreamed && bytes % f.blockAlign != 0)
                return damaged("its data of " + std::to_string(bytes) +
                               " bytes is no whole number of " + std::to_string(f.blockAlign) +
                               "-byte frames");
            // Streamed data may stop inside a frame: 10 bytes of 4-byte frames count as 2 frames.
            // Data with a stated size was refused above in that case.
            std::streamoff frames = bytes / f.blockAlign; // whole frames only
            // For example, 88200 bytes in 4-byte frames are 22050 frames, which at 44100 Hz last
            // 0.5 seconds.
            facts.seconds = float(double(frames) / f.rate);
            return facts;
        }
        if (std::streamoff(size) > available)
            return damaged("its '" + id + "' chunk runs past the end of the file");
        // A chunk of 5 bytes moves the reader on by 6; without the padding byte the next chunk's
        // name would be read one byte early.
        in.seekg(body + std::streamoff(size) + (size & 1)); // chunks are padded to even sizes
        if (!in || in.tellg() >= fileSize) return damaged("the file ends before its sound data");
    }
}

std::optional<float> wavLength(const std::string& path) {
    return readWav(path).seconds;
}

} // namespace pk
