#pragma once
// The camera's zoom and travel from one place of a scene to another, by game
// time: the zoom takes the 0.01 steps it always has, sixty a second, and the
// travel is a tween. A motion started while another runs takes over from where
// the camera is: the first one stops, so two never pull the camera at once.

#include "engine/time/Sequence.h"

#include <functional>
#include <vector>

namespace pk {

class Scene;

class CameraMotion {
public:
    /// The sequence that zooms `scene`'s camera to `zoom` after asking for its
    /// travel to local (`x`, `y`): `zoom` s long, starting `zoom` - 1.5 s in, so
    /// a longer zoom leads before the camera moves. `arrived` runs once the zoom
    /// is there, and not at all when a later motion has taken over.
    Sequence run(Scene& scene, float zoom, float x, float y, std::function<void()> arrived);

    /// The zoom values from `from` to `to`, one a step: up by 0.01 until `to` is
    /// reached or passed, then down by 0.01 to the first value not above it.
    static std::vector<float> steps(float from, float to);

private:
    unsigned m_run = 0; ///< the latest motion; an older one sees it and stops
};

} // namespace pk
