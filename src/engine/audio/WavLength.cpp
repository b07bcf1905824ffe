/*
 * Works out a WAV file's playing time from its chunk headers, without reading the samples. It
 * checks the RIFF/WAVE preamble, then steps from chunk to chunk, taking the rate and frame size
 * from "fmt " and dividing the bytes of "data" by them. The "fmt " chunk has to come before
 * "data"; a file that breaks off or doesn't fit gives nullopt.
 */
#include "engine/audio/WavLength.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace pk {
namespace {

// Assembled byte by byte, so the result doesn't depend on the host's byte order.
std::uint32_t le32(const unsigned char* b) {
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}
std::uint16_t le16(const unsigned char* b) {
    return std::uint16_t(b[0] | b[1] << 8);
}

} // namespace

std::optional<float> wavLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0);

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::string(riff.begin(), riff.begin() + 4) != "RIFF" ||
        std::string(riff.begin() + 8, riff.end()) != "WAVE")
        return std::nullopt;

    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    // Walk the chunks: writers put LIST or fact chunks before "data".
    for (;;) {
        std::array<unsigned char, 8> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
        std::string id(head.begin(), head.begin() + 4);
        std::uint32_t size = le32(head.data() + 4);
        const std::streamoff body = in.tellg();
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
                return std::nullopt;
            // Within the fmt body, offset 4 holds the sample rate and offset 12 the bytes of one
            // frame across all channels.
            rate = le32(fmt.data() + 4);
            blockAlign = le16(fmt.data() + 12);
        } else if (id == "data") {
            if (rate == 0 || blockAlign == 0) return std::nullopt;
            // Streamed writers leave the size at its maximum; the file then ends the data.
            std::streamoff available = fileSize - body;
            std::streamoff bytes = std::min<std::streamoff>(size, available);
            // With 4-byte frames at 44100 Hz, 88200 bytes are 22050 frames, or 0.5 s.
            std::streamoff frames = bytes / blockAlign; // whole frames only
            return float(double(frames) / rate);
        }
        // Seeks from the body's start, since the fmt branch has already read 16 bytes of it.
        in.seekg(body + std::streamoff(size) + (size & 1)); // chunks are padded to even sizes
        if (!in || in.tellg() >= fileSize) return std::nullopt;
    }
}

} // namespace pk
