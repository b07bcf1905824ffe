#include "Intonation.h"

#include "Pitch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pk::gen {
namespace {

struct Point {
    float along, cents;
};

// Piecewise-linear tunes over the line's length. The voice's own contour falls
// a little by itself at the end of a sentence, so a rising tune rises by more.
constexpr std::array<Point, 2> kPlain = {{{0, 0}, {1, 0}}};
constexpr std::array<Point, 3> kRising = {{{0, -100}, {0.35f, -100}, {1, 600}}};
constexpr std::array<Point, 3> kFalling = {{{0, 250}, {0.3f, 300}, {1, -200}}};
constexpr std::array<Point, 4> kExcited = {{{0, 0}, {0.15f, 150}, {0.45f, 900}, {1, 100}}};

template <std::size_t N> float along(const std::array<Point, N>& tune, float u) {
    if (u <= tune.front().along) return tune.front().cents;
    for (std::size_t i = 1; i < N; ++i)
        if (u <= tune[i].along) {
            const Point& a = tune[i - 1];
            const Point& b = tune[i];
            return a.cents + (b.cents - a.cents) * (u - a.along) / (b.along - a.along);
        }
    return tune.back().cents;
}

// The tracker's frames with short slips smoothed away (a median of seven), so
// an octave error does not become pitch marks twice too close.
std::vector<float> steadied(const std::vector<float>& hz) {
    std::vector<float> out(hz.size(), 0);
    for (std::size_t i = 0; i < hz.size(); ++i) {
        if (hz[i] <= 0) continue;
        std::vector<float> near;
        for (std::size_t j = i >= 3 ? i - 3 : 0; j < std::min(hz.size(), i + 4); ++j)
            if (hz[j] > 0) near.push_back(hz[j]);
        std::nth_element(near.begin(), near.begin() + long(near.size() / 2), near.end());
        out[i] = near[near.size() / 2];
    }
    return out;
}

// Pitch marks: one a period apart through voiced speech, each on the strongest
// sample near where the period says it falls; 10 ms apart where nothing is voiced.
std::vector<std::size_t> marksOf(const std::vector<float>& s, int rate, const Contour& c,
                                 std::vector<float>& periods) {
    std::vector<std::size_t> marks;
    const auto frameOf = [&](std::size_t at) {
        return std::min(c.hz.size() - 1, std::size_t(float(at) / (c.step * float(rate))));
    };
    std::size_t at = 0;
    bool wasVoiced = false;
    while (at < s.size()) {
        const float hz = c.hz.empty() ? 0 : c.hz[frameOf(at)];
        const bool voiced = hz > 0;
        const float period = voiced ? float(rate) / hz : 0.01f * float(rate);
        if (voiced) {
            // Within a quarter period of the guess: the pulse itself.
            const auto reach = std::size_t(period / 4);
            std::size_t from = at > reach ? at - reach : 0;
            if (wasVoiced && !marks.empty())
                from = std::max(from, marks.back() + std::size_t(period / 2));
            const std::size_t to = std::min(s.size(), at + reach + 1);
            if (from < to)
                at = std::size_t(
                    std::max_element(s.begin() + long(from), s.begin() + long(to),
                                     [](float a, float b) { return std::fabs(a) < std::fabs(b); }) -
                    s.begin());
        }
        marks.push_back(at);
        periods.push_back(period);
        wasVoiced = voiced;
        at += std::max<std::size_t>(1, std::size_t(period));
    }
    return marks;
}

} // namespace

const char* intonationName(Intonation i) {
    switch (i) {
    case Intonation::Plain:
        return "plain";
    case Intonation::Rising:
        return "rising";
    case Intonation::Falling:
        return "falling";
    case Intonation::Excited:
        return "excited";
    }
    return "?";
}

float tuneCents(Intonation i, float u) {
    switch (i) {
    case Intonation::Plain:
        return along(kPlain, u);
    case Intonation::Rising:
        return along(kRising, u);
    case Intonation::Falling:
        return along(kFalling, u);
    case Intonation::Excited:
        return along(kExcited, u);
    }
    return 0;
}

std::vector<float> intone(const std::vector<float>& speech, int rate, Intonation tune) {
    if (speech.size() < std::size_t(rate / 10)) return speech;
    Contour c = pitchContour(speech, rate);
    c.hz = steadied(c.hz);
    std::vector<float> periods;
    const std::vector<std::size_t> marks = marksOf(speech, rate, c, periods);
    if (marks.size() < 2) return speech;
    const auto frameOf = [&](std::size_t at) {
        return std::min(c.hz.size() - 1, std::size_t(float(at) / (c.step * float(rate))));
    };
    // The tune runs over the voiced stretch, from the first vowel to the last,
    // not over the consonants and breath around it.
    const auto firstVoiced = std::size_t(
        std::find_if(c.hz.begin(), c.hz.end(), [](float hz) { return hz > 0; }) - c.hz.begin());
    const auto lastVoiced =
        c.hz.size() - 1 -
        std::size_t(std::find_if(c.hz.rbegin(), c.hz.rend(), [](float hz) { return hz > 0; }) -
                    c.hz.rbegin());
    if (firstVoiced >= lastVoiced) return speech;
    const float voiceFrom = float(firstVoiced) * c.step * float(rate);
    const float voiceSpan = float(lastVoiced - firstVoiced) * c.step * float(rate);
    std::vector<double> out(speech.size(), 0), weight(speech.size(), 0);
    // Each new pitch mark takes the grain (two periods, Hann-windowed) of the
    // analysis mark nearest it: voiced speech is laid closer together or
    // further apart, unvoiced speech stays where it was.
    double t = double(marks.front());
    std::size_t nearest = 0;
    while (t < double(speech.size())) {
        while (nearest + 1 < marks.size() &&
               std::abs(double(marks[nearest + 1]) - t) <= std::abs(double(marks[nearest]) - t))
            ++nearest;
        const std::size_t mark = marks[nearest];
        const float period = periods[nearest];
        const bool voiced = !c.hz.empty() && c.hz[frameOf(mark)] > 0;
        const float cents =
            tuneCents(tune, std::clamp((float(t) - voiceFrom) / voiceSpan, 0.0f, 1.0f));
        // Where the pitch stays, a grain goes back where it came from and the
        // next one is the next mark's: that sound comes out as it went in.
        const bool moved = voiced && std::fabs(cents) >= 1;
        const std::size_t ts = moved ? std::size_t(t) : mark;
        const auto half = long(period);
        for (long k = -half; k <= half; ++k) {
            const long from = long(mark) + k, to = long(ts) + k;
            if (from < 0 || to < 0 || from >= long(speech.size()) || to >= long(speech.size()))
                continue;
            const double w = 0.5 + 0.5 * std::cos(std::numbers::pi * double(k) / double(half + 1));
            out[std::size_t(to)] += w * speech[std::size_t(from)];
            weight[std::size_t(to)] += w;
        }
        if (moved)
            t += std::max(1.0, double(period) / std::pow(2.0, double(cents) / 1200));
        else if (nearest + 1 < marks.size())
            t = double(marks[nearest + 1]);
        else
            break;
    }
    std::vector<float> result(speech.size());
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = float(out[i] / std::max(weight[i], 0.5));
    return result;
}

} // namespace pk::gen
