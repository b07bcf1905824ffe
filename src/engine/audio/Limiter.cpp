#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace pk {

Limiter::Limiter(int rate, float inputGainDb)
    : m_look(std::max(8, rate * 3 / 2000)), m_ceiling(std::pow(10.0f, kCeilingDb / 20)),
      m_release(1 - std::exp(-1.0f / (kReleaseSeconds * float(std::max(1, rate))))),
      m_inputGain(std::pow(10.0f, inputGainDb / 20)), m_delay(std::size_t(2 * m_look), 0.0f),
      m_targets(std::size_t(m_look + 1), 1.0f), m_hold(std::size_t(m_look), 1.0f),
      m_holdSum(double(m_look)) {}

float Limiter::target(float l, float r) {
    // The peak between the previous two samples, by a four-point interpolation
    // at their midpoint, besides the samples themselves.
    float& a = m_recent[0]; // oldest left, ..., m_recent[4] newest left
    float peak = std::max(std::abs(l), std::abs(r));
    float midL = (-a + 9 * m_recent[2] + 9 * m_recent[4] - l) / 16;
    float midR = (-m_recent[1] + 9 * m_recent[3] + 9 * m_recent[5] - r) / 16;
    peak = std::max({peak, std::abs(midL), std::abs(midR)});
    std::copy(m_recent.begin() + 2, m_recent.end(), m_recent.begin());
    m_recent[4] = l;
    m_recent[5] = r;
    return peak > m_ceiling ? m_ceiling / peak : 1.0f;
}

void Limiter::process(float* io, int frames) {
    const auto look = std::size_t(m_look);
    for (int f = 0; f < frames; ++f) {
        float l = io[2 * f] * m_inputGain, r = io[2 * f + 1] * m_inputGain;
        if (!std::isfinite(l)) l = 0;
        if (!std::isfinite(r)) r = 0;
        // The gain a frame needs holds over the whole look-ahead window, and
        // the average over that window glides down to it by the time it plays.
        // The interpolated peak is one frame late, so the window is one longer.
        m_targets[m_at % (look + 1)] = target(l, r);
        float held = *std::min_element(m_targets.begin(), m_targets.end());
        float& slot = m_hold[m_at % look];
        m_holdSum += double(held) - double(slot);
        slot = held;
        auto smooth = float(m_holdSum / double(look));
        // Down at once (already smooth), back up slowly: no pumping on a beat.
        m_gain = smooth < m_gain ? smooth : m_gain + (smooth - m_gain) * m_release;
        float* d = &m_delay[2 * (m_at % look)];
        io[2 * f] = d[0] * m_gain;
        io[2 * f + 1] = d[1] * m_gain;
        d[0] = l;
        d[1] = r;
        ++m_at;
    }
}

} // namespace pk
