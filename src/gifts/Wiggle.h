#pragma once
// The toys' wiggle about z: a swing of 40 degrees that dies away over a second
// and ends straight. The toy out of the chest and the toys on the shelf share it
// (our tween runner shakes only position and scale, so a toy swings itself).

namespace pk::wiggle {

inline constexpr float kDegrees = 40; ///< swing at its start
inline constexpr float kSeconds = 1;  ///< it dies away over this much game time
inline constexpr float kSwings = 8;   ///< back-and-forth swings per second

/// The angle to add to the rest angle with `left` seconds of the wiggle to go
/// (0 when none are left).
float swing(float left);

} // namespace pk::wiggle
