#pragma once
// How often what loops for ever while a child looks on (the jelly wobble, an
// animator's looping clip: a tail, a blink, a breath) takes a new pose: 30
// times a second of game time, all on one grid of the game clock. They then
// change in the same frames, and the frames between draw nothing: a waiting
// scene is drawn half as often, and looks as smooth.

#include <cmath>

namespace pk {

inline constexpr double kLoopStepsPerSecond = 30;

/// Game time `seconds` on that grid: the step at or before it.
inline double loopStep(double seconds) {
    return std::floor(seconds * kLoopStepsPerSecond) / kLoopStepsPerSecond;
}

} // namespace pk
