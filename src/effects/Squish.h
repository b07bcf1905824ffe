#pragma once
// The small squish a character or a toy gives when it is touched for fun: it
// squashes wide, springs up tall and settles back to its own size, all within
// a few tenths of a second of game time. Only the factors on the rest scale.

#include "engine/base/Math.h"

namespace pk::squish {

inline constexpr float kSeconds = 0.45f; ///< the whole bounce, game time
inline constexpr float kAmount = 0.14f;  ///< the deepest squash, a share of the height

/// What to multiply the rest scale's x and y by with `left` seconds of the
/// squish to go: (1, 1) when none are left, and at its very start.
Vec2 factors(float left);

} // namespace pk::squish
