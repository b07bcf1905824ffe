#pragma once
// The jelly wobble: a picture drawn as a grid of vertices that squashes and
// stretches about its bottom edge (about three times a second, the top lagging
// a little behind the bottom), so it looks soft without its transform moving.
// Only the geometry: the caller maps the points through the object's transform.

#include "engine/base/Math.h"
#include "engine/time/LoopSteps.h"

#include <vector>

namespace pk {

struct JellyMesh {
    static constexpr int kSide = 8; ///< vertices along each edge
    /// The wobble moves in steps of this many a second (engine/time/LoopSteps.h):
    /// as smooth to the eye as every refresh, and drawn half as often.
    static constexpr double kStepsPerSecond = kLoopStepsPerSecond;
    std::vector<Vec2> points; ///< local units
    std::vector<Vec2> uvs;    ///< 0..1, v down (texture rows)
    std::vector<int> indices; ///< triangles into points/uvs
};

/// The wobbling grid over the picture box lo .. lo + size at `seconds` of game
/// time (to the step before it); `phase` (radians) keeps neighbouring jellies from moving in step.
/// Squash and stretch are about the point (anchorX, lo.y).
void buildJelly(JellyMesh& mesh, Vec2 lo, Vec2 size, float anchorX, double seconds, float phase);

} // namespace pk
