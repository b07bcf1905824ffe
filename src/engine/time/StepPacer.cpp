#include "engine/time/StepPacer.h"

#include <algorithm>
#include <cmath>

namespace pk {
namespace {
// As the scheduler's: a wait due within this much of a frame's time is due.
constexpr double kSlack = 1e-6;
constexpr double kSixtyFps = 1.0 / 60.0;
} // namespace

double waitAtSixtyFps(float seconds, float timeScale) {
    // Game time standing still has no frames to count.
    if (!(timeScale > 0)) return seconds > 0 ? seconds : kSixtyFps;
    const double frame = kSixtyFps * timeScale;
    if (!(seconds > 0)) return frame; // a wait of 0 is the next frame
    return std::max(1.0, std::ceil(seconds / frame - kSlack)) * frame;
}

float sixtiethsIn(const Clock& clock) {
    if (!(clock.timeScale() > 0)) return 0;
    return clock.delta() / clock.timeScale() * 60.0f;
}

float StepPacer::after(float seconds) {
    m_due += waitAtSixtyFps(seconds, m_clock->timeScale());
    const double left = m_due - m_clock->now();
    return left > kSlack ? static_cast<float>(left) : 0.0f;
}

} // namespace pk
