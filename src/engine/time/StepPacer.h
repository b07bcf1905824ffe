#pragma once
// Spaces the steps of a stepped motion (a fade in 0.01 steps, a dissolve in 20)
// by game time, as they fall at 60 frames a second: the same values at the same
// times at any frame rate, several steps in one frame when frames are slow.

#include "engine/time/Clock.h"

namespace pk {

/// How long a sequence's wait of `seconds` lasts at 60 frames a second under
/// `timeScale`: it resumes on the first frame at or past its end, so whole
/// frames of timeScale / 60 game seconds.
double waitAtSixtyFps(float seconds, float timeScale);

/// How many frames of a 60 fps screen this frame stands for (0 while game
/// time stands still): what a per-frame step is multiplied by to keep its pace.
float sixtiethsIn(const Clock& clock);

class StepPacer {
public:
    /// The first step is due now.
    explicit StepPacer(const Clock& clock) : m_clock(&clock), m_due(clock.now()) {}

    /// Counts a step taken and waits `seconds` (at 60 fps, under the time scale
    /// of now) from when it was due. Returns how much of that wait is still to
    /// come: 0 when the next step is due already, in this very frame.
    float after(float seconds);

private:
    const Clock* m_clock;
    double m_due;
};

} // namespace pk
