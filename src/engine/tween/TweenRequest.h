#pragma once
// What one tween is asked to do, typed: the axes to reach (or shake by), how
// long or how fast, the curve and the repeat, and what to call at the end.
// Code builds it directly; by-name requests are read into it at the edges.

#include "engine/base/Math.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pk {

struct TweenRequest {
    /// The target of each axis (a shake: its amplitude); an axis not given stays.
    std::optional<float> x{}, y{}, z{};
    bool local = false; ///< positions and rotations in the parent's space
    float time = 1;     ///< seconds
    float speed = 0;    ///< units or degrees per second; > 0 sets the duration of a motion
    float delay = 0;    ///< seconds before the motion starts
    Ease ease = kDefaultEase;
    LoopType loop = LoopType::None;
    std::vector<Vec3> path{}; ///< the points of a path move
    /// Called once when a motion that does not loop ends (not when it is stopped or replaced).
    std::function<void()> onComplete{};
    /// Says what onComplete does, so a repeated request is recognised as the same one
    /// (a script asking every frame must not restart its motion).
    std::string completionKey{};
    /// The id of the object onComplete calls into (0: none): when that object goes
    /// away the call is dropped, even if this motion goes on.
    std::uint64_t completionReceiver = 0;
};

/// Equal in every value and in completionKey (the callback itself cannot be compared).
bool sameRequest(const TweenRequest& a, const TweenRequest& b);

} // namespace pk
