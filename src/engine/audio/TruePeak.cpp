/*
 * Estimates the peak between samples by evaluating three extra points after each one, a quarter of
 * a sample apart. truePeakDb walks one channel and weighs the 24 samples around each point with a
 * row of the table from taps, which is built on the first call and shared afterwards.
 */
#include "engine/audio/TruePeak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pk {
namespace {

constexpr int kHalf = 12; // taps either side of the point
constexpr int kPhases = 4;

using Taps = std::array<std::array<float, 2 * kHalf>, kPhases>;

const Taps& taps() {
    static const Taps table = [] {
        Taps t{};
        for (int p = 0; p < kPhases; ++p)
            for (int j = 0; j < 2 * kHalf; ++j) {
                // Distance from the tap to the point between samples, in samples.
                double x = double(j - kHalf + 1) - double(p) / kPhases;
                double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
                // The window falls from 1 at the point to 0 at 12 samples away, so cutting the
                // endless sinc there leaves no step.
                double w = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kHalf);
                t[std::size_t(p)][std::size_t(j)] = float(sinc * w);
            }
        return t;
    }();
    return table;
}

} // namespace

float truePeakDb(const std::vector<float>& samples, std::size_t stride, std::size_t first) {
    if (stride == 0 || first >= samples.size()) return -120;
    // Rounds up to count a last partial stride: 5 samples, stride 2, first 1 give 2, at indices 1
    // and 3.
    const std::size_t n = (samples.size() - first + stride - 1) / stride;
    auto at = [&](long long i) {
        return i < 0 || std::size_t(i) >= n ? 0.0f : samples[first + std::size_t(i) * stride];
    };
    const Taps& t = taps();
    float peak = 0;
    for (std::size_t i = 0; i < n; ++i) {
        peak = std::max(peak, std::abs(at(static_cast<long long>(i))));
        // Phase 0 falls on the sample itself, already taken above.
        for (int p = 1; p < kPhases; ++p) {
            float sum = 0;
            for (int j = 0; j < 2 * kHalf; ++j)
                sum += t[std::size_t(p)][std::size_t(j)] *
                       at(static_cast<long long>(i) + j - kHalf + 1);
            peak = std::max(peak, std::abs(sum));
        }
    }
    return peak > 0 ? 20 * std::log10(peak) : -120;
}

} // namespace pk
