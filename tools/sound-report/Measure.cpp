/*
 * Measures one clip: peak, tail and swell come straight from the samples, the energy shares and
 * band levels from a Fourier transform. The spectrum's bins add up to the clip's energy over the
 * padded length, so measure() can take ratios as they are, while bandLevel() has to undo the
 * padding to give an absolute level. Work is done in power and turned into dB last, with a fixed
 * floor where the power is zero.
 */
#include "Measure.h"

#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace pk::report {
namespace {

constexpr float kSilence = -120;

// Takes power, hence the factor 10: a mean square of 0.25 is about -6 dB, as is an amplitude of
// 0.5 with the factor 20 used for the peak.
float dB(double power) {
    return power > 0 ? float(10 * std::log10(power)) : kSilence;
}

// Energy per frequency bin (0 .. rate/2) of `frames` samples, zero padded.
std::vector<double> powerSpectrum(const std::vector<float>& in, std::size_t frames) {
    // The transform below halves its block each time, so the length must be a power of two: 5
    // frames become 8. The minimum of 2 keeps binHz from dividing by zero.
    std::size_t n = 1;
    while (n < std::max<std::size_t>(frames, 2))
        n <<= 1;
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < std::min(frames, in.size()); ++i)
        a[i] = in[i];
    // j counts in mirrored binary, carrying from the top bit down: for n = 8 it runs 4, 2, 6, 1,
    // 5, 3, 7. The i < j test swaps each pair once; a second swap would undo it.
    for (std::size_t i = 1, j = 0; i < n; ++i) { // bit-reversed order
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        double ang = -2 * std::numbers::pi / double(len);
        std::complex<double> step(std::cos(ang), std::sin(ang));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (std::size_t j = 0; j < len / 2; ++j, w *= step) {
                auto u = a[i + j], v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
            }
        }
    }
    // Real input gives mirrored halves, so the bins between the ends count double; DC and rate/2
    // have no mirror.
    std::vector<double> p(n / 2 + 1);
    for (std::size_t k = 0; k < p.size(); ++k)
        p[k] = std::norm(a[k]) * (k == 0 || k == n / 2 ? 1 : 2) / double(n) / double(n);
    return p;
}

double binHz(std::size_t k, std::size_t bins, int rate) {
    return double(k) * rate / 2 / double(bins - 1);
}

// Mean square, with no root taken, ready for dB(); an empty range gives 0.
double rms2(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return to > from ? sum / double(to - from) : 0;
}

// The loudest 100 ms window starting in the first half second (where a loop's
// cross-fade lies), against the median window of the loop played round.
float swellOf(const std::vector<float>& s, int rate) {
    const std::size_t win = std::size_t(rate) / 10, hop = std::size_t(rate) / 100;
    if (s.size() < 2 * win) return 0;
    // The first window is repeated at the end so that windows starting near the end run on over
    // the seam, and none reads past the buffer.
    std::vector<float> round(s);
    round.insert(round.end(), s.begin(), s.begin() + long(win));
    std::vector<float> levels;
    for (std::size_t at = 0; at < s.size(); at += hop)
        levels.push_back(dB(rms2(round, at, at + win)));
    float nearSeam = kSilence;
    for (std::size_t i = 0; i < levels.size() && i * hop < std::size_t(rate) / 2; ++i)
        nearSeam = std::max(nearSeam, levels[i]);
    std::vector<float> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    return nearSeam - sorted[sorted.size() / 2];
}

} // namespace

Measures measure(const std::vector<float>& s, int rate, bool loop) {
    Measures m;
    m.seconds = float(s.size()) / float(rate);
    float top = 0;
    for (float v : s)
        top = std::max(top, std::fabs(v));
    m.peak = top > 0 ? 20 * std::log10(top) : kSilence;
    m.loudness = gen::loudness(s, rate);
    std::size_t tail = std::min(s.size(), std::size_t(rate) / 20);
    m.tail = dB(rms2(s, s.size() - tail, s.size()));

    std::vector<double> p = powerSpectrum(s, s.size());
    double all = 0, low = 0, high = 0, passed = 0;
    for (std::size_t k = 1; k < p.size(); ++k) { // the DC bin is no sound
        // Power response of the high-pass: 300 Hz keeps a half (3 dB lost), 150 Hz only 1/17.
        double hz = binHz(k, p.size(), rate), r = std::pow(hz / 300, 4);
        all += p[k];
        if (hz < 250) low += p[k];
        if (hz > 4000) high += p[k];
        passed += p[k] * r / (1 + r);
    }
    if (all > 0) {
        m.lowShare = float(low / all);
        m.highShare = float(high / all);
        m.loss = dB(all) - dB(passed);
    }
    if (loop) m.swell = swellOf(s, rate);
    return m;
}

float bandLevel(const std::vector<float>& s, int rate, std::size_t frames, float lowHz,
                float highHz) {
    std::vector<double> p = powerSpectrum(s, frames);
    double sum = 0;
    for (std::size_t k = 1; k < p.size(); ++k) {
        double hz = binHz(k, p.size(), rate);
        if (hz >= lowHz && hz <= highHz) sum += p[k];
    }
    // The spectrum of the zero-padded block sums to the block's energy over its
    // padded length: back to a mean over `frames`.
    std::size_t n = 1;
    while (n < std::max<std::size_t>(frames, 2))
        n <<= 1;
    // For 6000 frames padded to 8192, the factor is about 1.37.
    return dB(sum * double(n) / double(frames));
}

} // namespace pk::report
