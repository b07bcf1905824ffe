#pragma once
// Whole numbers stored little-endian in a sound file's header (WAV chunks, Ogg
// pages), read byte by byte so the host's own order never matters.

#include <cstdint>

namespace pk {

inline std::uint16_t le16(const unsigned char* b) {
    return std::uint16_t(b[0] | b[1] << 8);
}
inline std::uint32_t le32(const unsigned char* b) {
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}
inline std::uint64_t le64(const unsigned char* b) {
    return std::uint64_t(le32(b)) | std::uint64_t(le32(b + 4)) << 32;
}

} // namespace pk
