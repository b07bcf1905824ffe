/*
 * Turns samples into a 44-byte header plus 16-bit data and back, building each number from its low
 * byte up so the host's byte order plays no part. The writer makes one pass, so it works out the
 * sizes before the samples go out. The reader loads the whole file and walks its chunks up to the
 * sample data, which needs the format chunk ahead of it.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace pk::gen {
namespace {

void put32(std::ofstream& out, std::uint32_t v) {
    char b[4] = {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24)};
    out.write(b, 4);
}
void put16(std::ofstream& out, std::uint16_t v) {
    char b[2] = {char(v & 0xff), char(v >> 8)};
    out.write(b, 2);
}
std::uint32_t get32(const unsigned char* b) {
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}
std::uint16_t get16(const unsigned char* b) {
    return std::uint16_t(b[0] | b[1] << 8);
}

} // namespace

bool writeWav(const std::string& path, const Samples& s) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::uint32_t bytes = std::uint32_t(s.data.size() * 2);
    out.write("RIFF", 4);
    // 36 is what follows this field besides the samples: 4 for WAVE, 24 for the format chunk, 8
    // for the data chunk's header.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, std::uint32_t(s.rate));
    put32(out, std::uint32_t(s.rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (float v : s.data) {
        // Clamping first keeps the result within 16 bits: 1.5 becomes 32767, and -1 becomes
        // -32767.
        long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        put16(out, std::uint16_t(std::int16_t(q)));
    }
    return bool(out);
}

std::optional<Samples> readWav(const std::string& path, int channel) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> all((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    if (all.size() < 12 || std::string(all.begin(), all.begin() + 4) != "RIFF" ||
        std::string(all.begin() + 8, all.begin() + 12) != "WAVE")
        return std::nullopt;
    Samples s;
    int channels = 0, bits = 0;
    std::size_t at = 12;
    while (at + 8 <= all.size()) {
        std::string id(all.begin() + long(at), all.begin() + long(at) + 4);
        std::size_t size = get32(&all[at + 4]);
        std::size_t body = at + 8;
        std::size_t end = std::min(all.size(), body + size); // streamed writers overstate it
        if (id == "fmt " && end - body >= 16) {
            if (get16(&all[body]) != 1) return std::nullopt;
            channels = get16(&all[body + 2]);
            s.rate = int(get32(&all[body + 4]));
            bits = get16(&all[body + 14]);
        } else if (id == "data") {
            // bits stays 0 until a format chunk is read, so data ahead of one is refused here.
            if (bits != 16 || channels < 1 || s.rate <= 0) return std::nullopt;
            std::size_t frame = std::size_t(channels) * 2;
            std::size_t offset = std::size_t(std::clamp(channel, 0, channels - 1)) * 2;
            // A frame cut short at the end is dropped: 7 bytes of stereo give one sample.
            for (std::size_t i = body; i + frame <= end; i += frame)
                s.data.push_back(float(std::int16_t(get16(&all[i + offset]))) / 32768.0f);
            return s;
        }
        // Chunks are padded to even lengths, so a size of 5 moves on by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace pk::gen
