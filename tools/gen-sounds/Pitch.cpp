/*
 * Tracks pitch by finding, frame by frame, the shift at which a stretch of sound best matches
 * itself, then boils the track down to a few figures. pitchContour() measures the power of every
 * frame first, because the cut-off for quiet ones depends on the loudest, and calls period() on
 * the rest. pitchFigures() drops the zeros and works on the voiced frames joined end to end, so
 * pauses take up no time in its positions.
 */
#include "Pitch.h"

#include <algorithm>
#include <cmath>

namespace pk::gen {
namespace {

constexpr float kLowHz = 70, kHighHz = 700;
constexpr float kThreshold = 0.2f; // YIN's dip that counts as a period

// Takes a copy because nth_element reorders it; an even count gives the upper middle value, so
// {100, 200} gives 200.
float median(std::vector<float> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Nearest rank, without interpolation. The list must not be empty, or size() - 1 wraps round.
float percentile(std::vector<float> v, float p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * float(v.size() - 1) + 0.5f))];
}

float semitones(float hz, float ref) {
    return 12 * std::log2(hz / ref);
}

// The period (in samples, with a parabolic refinement) of one window, 0 if none.
float period(const float* x, std::size_t window, std::size_t minLag, std::size_t maxLag) {
    // One lag beyond maxLag is computed so that the parabola has a right-hand neighbour there. The
    // caller must supply window + maxLag + 1 readable samples.
    std::vector<double> d(maxLag + 2, 0);
    for (std::size_t lag = 1; lag <= maxLag + 1; ++lag) {
        double sum = 0;
        for (std::size_t i = 0; i < window; ++i) {
            double e = double(x[i]) - x[i + lag];
            sum += e * e;
        }
        d[lag] = sum;
    }
    // Cumulative mean normalised difference: 1 on average, dips at the period.
    std::vector<double> n(d.size(), 1);
    double running = 0;
    for (std::size_t lag = 1; lag < d.size(); ++lag) {
        running += d[lag];
        n[lag] = running > 0 ? d[lag] * double(lag) / running : 1;
    }
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        // The first dip under the threshold wins, not the deepest: multiples of the period dip
        // too, and picking one would report the pitch an octave or more low.
        if (n[lag] >= kThreshold) continue;
        while (lag + 1 <= maxLag && n[lag + 1] < n[lag])
            ++lag;
        double a = n[lag - 1], b = n[lag], c = n[lag + 1];
        double bend = a - 2 * b + c;
        // With a = 0.3, b = 0.1 and c = 0.2 the bend is 0.3 and the shift about 0.17, towards the
        // lower neighbour.
        double shift = bend > 0 ? 0.5 * (a - c) / bend : 0;
        return float(double(lag) + std::clamp(shift, -1.0, 1.0));
    }
    return 0;
}

} // namespace

Contour pitchContour(const std::vector<float>& samples, int rate) {
    Contour c;
    const auto window = std::size_t(0.04f * float(rate));
    const auto hop = std::size_t(c.step * float(rate));
    const auto minLag = std::size_t(float(rate) / kHighHz);
    const auto maxLag = std::size_t(float(rate) / kLowHz);
    // Past this check at least one frame fits, so max_element below has something to point at.
    if (samples.size() < window + maxLag + 2) return c;
    // Frames 30 dB under the loudest are breath and room, not voice.
    std::vector<double> power;
    for (std::size_t at = 0; at + window + maxLag + 2 <= samples.size(); at += hop) {
        double sum = 0;
        for (std::size_t i = 0; i < window; ++i)
            sum += double(samples[at + i]) * samples[at + i];
        power.push_back(sum / double(window));
    }
    const double loudest = *std::max_element(power.begin(), power.end());
    for (std::size_t f = 0; f < power.size(); ++f) {
        float hz = 0;
        // The strict comparison leaves all frames of a silent clip unvoiced, as loudest is then 0.
        if (power[f] > loudest * 1e-3) {
            float p = period(&samples[f * hop], window, minLag, maxLag);
            if (p > 0) hz = float(rate) / p;
        }
        c.hz.push_back(hz);
    }
    return c;
}

PitchFigures pitchFigures(const Contour& c) {
    PitchFigures f;
    std::vector<float> voiced;
    for (float hz : c.hz)
        if (hz > 0) voiced.push_back(hz);
    f.voicedFrames = int(voiced.size());
    // Returns fresh figures so that voicedFrames goes back to 0 as well.
    if (voiced.size() < 7) return PitchFigures{};
    f.medianHz = median(voiced);
    f.range = semitones(percentile(voiced, 0.95f), percentile(voiced, 0.05f));
    const std::size_t fifth = std::max<std::size_t>(1, voiced.size() / 5);
    const float start = median({voiced.begin(), voiced.begin() + long(fifth)});
    const float end = median({voiced.end() - long(fifth), voiced.end()});
    f.movement = semitones(end, start);
    // The highest 70 ms stretch (a median of seven voiced frames, so a short
    // octave slip of the tracker does not count as a peak).
    float top = 0;
    std::size_t topAt = 0;
    for (std::size_t i = 0; i + 7 <= voiced.size(); ++i) {
        float m = median({voiced.begin() + long(i), voiced.begin() + long(i + 7)});
        // i + 3 is the middle of the seven frames; on a tie the earliest stretch stays.
        if (m > top) top = m, topAt = i + 3;
    }
    f.peakRise = semitones(top, start);
    f.peakAt = float(topAt) / float(voiced.size() - 1);
    return f;
}

} // namespace pk::gen
