/*
 * Filters a clip through two biquads in series, takes its mean square over overlapping blocks, and
 * turns the average of the blocks that pass two gates into LUFS. loudness() takes one raw channel,
 * runs kWeighted() on it and hands the result to gatedLoudness(), which also accepts several
 * channels filtered beforehand. Blocks are averaged as power; decibels serve only for the gates
 * and the result.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pk::gen {
namespace {

constexpr float kSilence = -120;

// z1 and z2 carry the filter's memory from sample to sample, so each signal needs a fresh Biquad,
// fed in time order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double step(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

double lufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : kSilence;
}

} // namespace

// The two K-weighting stages (a head-shaped shelf, then a gentle high-pass),
// from their analogue prototypes, so they fit 22 050 Hz as well as 48 000 Hz.
std::vector<double> kWeighted(const std::vector<float>& in, int rate) {
    const double pi = std::numbers::pi;
    double k = std::tan(pi * 1681.974450955533 / rate);
    const double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                 (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / rate);
    const double q2 = 0.5003270373238773;
    a0 = 1 + k / q2 + k * k;
    Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0};
    std::vector<double> out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = highPass.step(shelf.step(in[i]));
    return out;
}

float loudness(const std::vector<float>& samples, int rate) {
    if (samples.empty() || rate <= 0) return kSilence;
    std::vector<double> w = kWeighted(samples, rate);
    const std::size_t block = std::size_t(rate) * 4 / 10;
    // The added zeros lower the mean: a 100 ms clip fills a quarter of the block and reads about 6
    // dB below its own level.
    if (w.size() < block) w.resize(block, 0.0);
    return gatedLoudness({w}, rate);
}

float gatedLoudness(const std::vector<std::vector<double>>& weighted, int rate) {
    if (weighted.empty() || rate <= 0) return kSilence;
    const std::size_t block = std::size_t(rate) * 4 / 10, hop = block / 4;
    std::vector<double> blocks;
    for (std::size_t at = 0; at + block <= weighted.front().size(); at += hop) {
        double sum = 0;
        for (const std::vector<double>& w : weighted)
            for (std::size_t i = at; i < at + block && i < w.size(); ++i)
                sum += w[i] * w[i];
        blocks.push_back(sum / double(block));
    }
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double b : blocks)
            if (lufs(b) > gate) sum += b, ++n;
        return n ? sum / n : 0.0;
    };
    // Zero here means that no block passed the gate.
    double mean = gatedMean(-70);
    if (mean <= 0) return kSilence;
    // The second gate follows the first mean: at -20 LUFS, only blocks above -30 count, so pauses
    // don't drag the figure down.
    return float(lufs(gatedMean(lufs(mean) - 10)));
}

} // namespace pk::gen
