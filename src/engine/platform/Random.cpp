#include "engine/platform/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace pk {

Random::Random()
    : m_engine(
          static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {
}

Random& Random::shared() {
    static Random generator;
    return generator;
}

Random& Random::looks() {
    static Random generator;
    return generator;
}

void Random::seed(std::uint64_t seed) {
    m_engine.seed(seed);
    if (this == &shared()) looks().seed(seed ^ 0x9e3779b97f4a7c15U);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Up to 2^32 - 1 values; computed in 64 bits so INT_MIN..INT_MAX does not overflow.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    // Drop the few lowest draws that would make some results more likely than others:
    // what is left is a whole number of copies of [0, span).
    const std::uint64_t reject = (0 - span) % span; // 2^64 mod span
    std::uint64_t draw;
    do {
        draw = m_engine();
    } while (draw < reject);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

float Random::value() {
    // The top 24 bits: exactly a float's precision, and 0 and 1 both reachable.
    constexpr std::uint32_t top = (1u << 24) - 1;
    return static_cast<float>(static_cast<std::uint32_t>(m_engine() >> 40)) /
           static_cast<float>(top);
}

float Random::range(float min, float max) {
    if (std::isnan(min) || std::isnan(max)) return min;
    const float t = value();
    // Weighted sum rather than min + (max - min) * t: the difference can overflow to inf.
    // Separate statements keep compilers from fusing the multiply-add on some CPUs only,
    // which would change the last bit between platforms.
    const float fromMin = min * (1.0f - t);
    const float fromMax = max * t;
    const float mixed = fromMin + fromMax;
    return std::clamp(mixed, std::min(min, max), std::max(min, max));
}

} // namespace pk
