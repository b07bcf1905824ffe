#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pk::gen {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Loudness at `t` seconds into a sound of `length`: a rise, an exponential fall,
// and a short release so it ends at zero.
float envelope(float t, float length, float attack, float decay) {
    float e = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    if (decay > 0) e *= std::exp(-t / decay);
    float release = std::min(0.02f, length * 0.25f);
    if (t > length - release) e *= std::max(0.0f, (length - t) / release);
    return e;
}

void addSample(Buffer& b, long i, float v, bool wrap) {
    long n = long(b.size());
    if (n == 0) return;
    if (wrap)
        i = ((i % n) + n) % n;
    else if (i < 0 || i >= n)
        return;
    b[std::size_t(i)] += v;
}

// A state-variable band-pass that stays stable at every centre frequency.
class BandPass {
public:
    float step(float x, float hz, float q) {
        float g =
            std::tan(std::numbers::pi_v<float> * std::clamp(hz, 20.0f, kRate * 0.45f) / kRate);
        float k = 1 / std::max(0.1f, q);
        float a1 = 1 / (1 + g * (g + k));
        float a2 = g * a1, a3 = g * a2;
        float v3 = x - m_ic2;
        float v1 = a1 * m_ic1 + a2 * v3;
        float v2 = m_ic2 + a2 * m_ic1 + a3 * v3;
        m_ic1 = 2 * v1 - m_ic1;
        m_ic2 = 2 * v2 - m_ic2;
        return v1;
    }

private:
    float m_ic1 = 0, m_ic2 = 0;
};

} // namespace

float midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12);
}

int frames(float seconds) {
    return std::max(0, int(std::lround(seconds * kRate)));
}

float Noise::next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return float(m_state) / 2147483648.0f - 1.0f;
}

void addTone(Buffer& b, float at, const Tone& t, bool wrap) {
    const int n = frames(t.seconds);
    const long start = frames(at);
    std::vector<float> phase(t.harmonics.size(), 0.0f);
    for (int i = 0; i < n; ++i) {
        float time = float(i) / kRate;
        float f = t.freq;
        if (t.glideTo > 0) f *= std::pow(t.glideTo / t.freq, time / t.seconds);
        if (t.vibrato > 0)
            f *= std::pow(2.0f, t.vibrato / 12 * std::sin(kTwoPi * t.vibratoRate * time));
        float v = 0;
        for (std::size_t h = 0; h < t.harmonics.size(); ++h) {
            float fh = f * float(h + 1);
            if (fh >= kRate * 0.45f) break; // nothing above what the file can hold
            phase[h] = std::fmod(phase[h] + kTwoPi * fh / kRate, kTwoPi);
            v += t.harmonics[h] * std::sin(phase[h]);
        }
        addSample(b, start + i, v * t.amp * envelope(time, t.seconds, t.attack, t.decay), wrap);
    }
}

void addHiss(Buffer& b, float at, const Hiss& h, std::uint32_t seed, bool wrap) {
    Noise rng(seed);
    BandPass bp;
    const int n = frames(h.seconds);
    const long start = frames(at);
    // The filter narrows the noise; this keeps narrow and wide bands about as loud.
    const float makeUp = std::sqrt(std::max(0.1f, h.q)) * 1.5f;
    for (int i = 0; i < n; ++i) {
        float time = float(i) / kRate;
        float c = h.center;
        if (h.centerTo > 0) c *= std::pow(h.centerTo / h.center, time / h.seconds);
        float v = bp.step(rng.next(), c, h.q) * makeUp;
        addSample(b, start + i, v * h.amp * envelope(time, h.seconds, h.attack, h.decay), wrap);
    }
}

Buffer silence(float seconds) {
    return Buffer(std::size_t(frames(seconds)), 0.0f);
}

void fadeEdges(Buffer& b, float seconds) {
    std::size_t n = std::min(b.size() / 2, std::size_t(frames(seconds)));
    for (std::size_t i = 0; i < n; ++i) {
        float g = float(i) / float(n);
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

void fadeOut(Buffer& b, float seconds) {
    std::size_t n = std::min(b.size(), std::size_t(frames(seconds)));
    for (std::size_t i = 0; i < n; ++i) {
        // A raised cosine, squared: smooth at both ends, and down by 60 dB well
        // before the last 50 ms.
        float g = 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * float(i + 1) / float(n));
        b[b.size() - n + i] *= g * g;
    }
}

void limit(Buffer& b, int rate, float gain, float ceiling) {
    const std::size_t n = b.size();
    std::vector<float> need(n, 1.0f); // the gain each sample alone would need
    for (std::size_t i = 0; i < n; ++i) {
        float v = std::fabs(b[i] * gain);
        if (v > ceiling) need[i] = ceiling / v;
    }
    const std::size_t ahead = std::size_t(rate) / 200;
    const float release = 1 - std::exp(-1.0f / (0.06f * float(rate)));
    float g = 1;
    // The gain falls early enough to meet every peak in time, and recovers slowly.
    std::vector<float> held(n, 1.0f);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i; j < std::min(n, i + ahead + 1); ++j)
            held[i] = std::min(held[i], need[j]);
    for (std::size_t i = 0; i < n; ++i) {
        g = held[i] < g ? held[i] : g + (held[i] - g) * release;
        b[i] *= gain * std::min(g, need[i]);
    }
}

void normalize(Buffer& b, float peak) {
    float top = 0;
    for (float v : b)
        top = std::max(top, std::fabs(v));
    if (top <= 0) return;
    for (float& v : b)
        v *= peak / top;
}

Buffer makeLoop(float seconds, float overlap, const std::function<void(Buffer&)>& render,
                Crossfade kind) {
    const std::size_t n = std::size_t(frames(seconds));
    const std::size_t f = std::min(n, std::size_t(frames(overlap)));
    Buffer long_(n + f, 0.0f);
    render(long_);
    Buffer out(long_.begin(), long_.begin() + long(n));
    // Sample n-1 is followed by sample n of the long render, which is where the
    // head now starts.
    for (std::size_t i = 0; i < f; ++i) {
        float x = float(i) / float(f);
        float in = x, out_ = 1 - x;
        if (kind == Crossfade::EqualPower) {
            in = std::sin(x * std::numbers::pi_v<float> / 2);
            out_ = std::cos(x * std::numbers::pi_v<float> / 2);
        }
        out[i] = long_[i] * in + long_[n + i] * out_;
    }
    return out;
}

float loopFrequency(float hz, float seconds) {
    return std::max(1.0f, std::round(hz * seconds)) / seconds;
}

} // namespace pk::gen
