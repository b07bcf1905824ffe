#include "engine/audio/OggLength.h"

#include "engine/audio/LittleEndian.h"
#include "engine/platform/DataFiles.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace pk {
namespace {

// A page's fixed header: "OggS", version, type, granule (8), serial (4),
// sequence (4), checksum (4), segment count; then the segment table and the data.
constexpr std::size_t kHeader = 27;
// The granule of a page on which no packet ends: it says nothing about the length.
constexpr std::uint64_t kNoGranule = ~std::uint64_t(0);

// The size of the whole page starting at `at`, or 0 when none starts there or it is cut short.
std::size_t pageSize(const std::vector<unsigned char>& f, std::size_t at) {
    if (at + kHeader > f.size() || std::memcmp(&f[at], "OggS", 4) != 0 || f[at + 4] != 0) return 0;
    const std::size_t segments = f[at + 26];
    if (at + kHeader + segments > f.size()) return 0;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i)
        body += f[at + kHeader + i];
    const std::size_t size = kHeader + segments + body;
    return at + size <= f.size() ? size : 0;
}

} // namespace

std::optional<float> oggLength(const std::string& path) {
    const std::optional<std::string> text = readDataFile(path);
    if (!text) return std::nullopt;
    const std::vector<unsigned char> f(text->begin(), text->end());
    // The first page holds the identification header alone: "\1vorbis", version, channels, rate.
    const std::size_t first = pageSize(f, 0);
    if (first == 0) return std::nullopt;
    const std::size_t data = kHeader + f[26];
    if (first < data + 16 || std::memcmp(&f[data], "\1vorbis", 7) != 0) return std::nullopt;
    const std::uint32_t rate = le32(&f[data + 12]);
    const std::uint32_t serial = le32(&f[14]);
    if (rate == 0) return std::nullopt;
    // The last whole page of this stream that ends a packet counts the samples before its end.
    for (std::size_t at = f.size() >= kHeader ? f.size() - kHeader + 1 : 0; at-- > first;) {
        if (f[at] != 'O' || pageSize(f, at) == 0 || le32(&f[at + 14]) != serial) continue;
        const std::uint64_t granule = le64(&f[at + 6]);
        if (granule == kNoGranule) continue;
        return float(double(granule) / rate);
    }
    return std::nullopt;
}

} // namespace pk
