#pragma once
// The true peak of a signal as a meter reads it: the highest level between the
// samples too, found by four-times oversampling with a windowed-sinc
// interpolator (what a sound card's converter will reach). Used to check the
// limiter and to measure the recorded mix.

#include <cstddef>
#include <vector>

namespace pk {

/// The true peak in dBTP of one channel (every `stride`-th sample from `first`)
/// of interleaved samples; -120 for silence.
float truePeakDb(const std::vector<float>& samples, std::size_t stride = 1, std::size_t first = 0);

} // namespace pk
