/*
 * Works out the wiggle's angle from the time left alone, so callers keep no other state.
 */
#include "gifts/Wiggle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pk::wiggle {

float swing(float left) {
    left = std::clamp(left, 0.0f, kSeconds);
    float elapsed = kSeconds - left;
    // With 31/32 s left, 1/32 s has passed: a quarter of a swing, so the sine is 1 and the angle
    // 40 * 31/32 = 38.75 degrees.
    return kDegrees * (left / kSeconds) *
           std::sin(2 * std::numbers::pi_v<float> * kSwings * elapsed);
}

} // namespace pk::wiggle
