#pragma once
// What the sound report measures of one clip: the figures a sound designer
// reads off a meter and a spectrum (peak, loudness, how it ends, where its
// energy lies, how a loop behaves at its seam). Levels in dB, shares 0..1.

#include <cstddef>
#include <vector>

namespace pk::report {

struct Measures {
    float seconds = 0;
    float peak = 0;      ///< dBFS
    float loudness = 0;  ///< LUFS (K-weighted, gated)
    float tail = 0;      ///< dBFS, RMS of the last 50 ms
    float lowShare = 0;  ///< energy below 250 Hz
    float loss = 0;      ///< dB lost through a 2nd-order 300 Hz high-pass
    float highShare = 0; ///< energy above 4 kHz
    float swell = 0;     ///< loops: dB the loudest 100 ms near the loop point is over the median
};

Measures measure(const std::vector<float>& samples, int rate, bool loop);

/// dB (mean square, 0 = full scale) of the part of the first `frames` samples
/// between `lowHz` and `highHz`; samples past the end count as silence.
float bandLevel(const std::vector<float>& samples, int rate, std::size_t frames, float lowHz,
                float highHz);

} // namespace pk::report
