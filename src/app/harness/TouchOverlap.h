#pragma once
// Finds two things a child could touch in one place: enabled buttons and
// offered drags whose hit areas share a point of the screen that no blocker
// covers, and the test banner strip lying over any of them.

#include <optional>
#include <string>

namespace pk {
class Engine;
}

namespace pk::harness {

/// The first shared spot found, as "a and b at (x, y)" in design-area units;
/// none when every touchable point of the screen belongs to one object only.
std::optional<std::string> findTouchOverlap(const Engine& engine);

} // namespace pk::harness
