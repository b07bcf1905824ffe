#include "engine/audio/WavLength.h"

#include "engine/platform/DataFiles.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pk {
namespace {

std::uint32_t le32(const unsigned char* b) {
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}
std::uint16_t le16(const unsigned char* b) {
    return std::uint16_t(b[0] | b[1] << 8);
}

} // namespace

std::optional<float> wavLength(const std::string& path) {
    RwPtr rw = openDataFile(path);
    if (!rw) return std::nullopt;
    const Sint64 fileSize = SDL_RWsize(rw.get());
    if (fileSize < 0) return std::nullopt;
    auto read = [&rw](auto& bytes) {
        return SDL_RWread(rw.get(), bytes.data(), 1, bytes.size()) == bytes.size();
    };

    std::array<unsigned char, 12> riff{};
    if (!read(riff)) return std::nullopt;
    if (std::string(riff.begin(), riff.begin() + 4) != "RIFF" ||
        std::string(riff.begin() + 8, riff.end()) != "WAVE")
        return std::nullopt;

    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    // Walk the chunks: writers put LIST or fact chunks before "data".
    for (;;) {
        std::array<unsigned char, 8> head{};
        if (!read(head)) return std::nullopt;
        std::string id(head.begin(), head.begin() + 4);
        std::uint32_t size = le32(head.data() + 4);
        const Sint64 body = SDL_RWtell(rw.get());
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !read(fmt)) return std::nullopt;
            rate = le32(fmt.data() + 4);
            blockAlign = le16(fmt.data() + 12);
        } else if (id == "data") {
            if (rate == 0 || blockAlign == 0) return std::nullopt;
            // Streamed writers leave the size at its maximum; the file then ends the data.
            Sint64 available = fileSize - body;
            Sint64 bytes = std::min<Sint64>(size, available);
            Sint64 frames = bytes / blockAlign; // whole frames only
            return float(double(frames) / rate);
        }
        // Chunks are padded to even sizes.
        const Sint64 next = body + Sint64(size) + (size & 1);
        if (body < 0 || next >= fileSize || SDL_RWseek(rw.get(), next, RW_SEEK_SET) != next)
            return std::nullopt;
    }
}

} // namespace pk
