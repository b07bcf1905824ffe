#pragma once
// 16-bit mono WAV files in and out, for the sound generator: its own clips
// out, espeak-ng's voice lines in. Not a general audio-file library.

#include <optional>
#include <string>
#include <vector>

namespace pk::gen {

struct Samples {
    int rate = 22050;
    std::vector<float> data; ///< -1..1
};

/// Writes `s` as 16-bit PCM mono; false when the file cannot be written.
bool writeWav(const std::string& path, const Samples& s);
/// Reads a 16-bit PCM WAV (mono, or its `channel`: the last one past the end);
/// nullopt when it is not one.
std::optional<Samples> readWav(const std::string& path, int channel = 0);

} // namespace pk::gen
