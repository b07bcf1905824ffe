#include "effects/Squish.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pk::squish {

Vec2 factors(float left) {
    left = std::clamp(left, 0.0f, kSeconds);
    const float done = 1 - left / kSeconds;
    // One and a half swings, dying away: down (wide and short), up (narrow and
    // tall), a little down again, then still. Wider as it is shorter, so the
    // figure keeps about its size.
    const float s = kAmount * (1 - done) * std::sin(3 * std::numbers::pi_v<float> * done);
    return {1 + 0.8f * s, 1 - s};
}

} // namespace pk::squish
