#pragma once
// Keeps the window loop to one frame per display refresh whatever the renderer
// does: when presenting returns early (no vsync, the software renderer), the
// loop sleeps until the next frame is due instead of drawing frames nobody sees.
// Only the timing: the loop still measures real time for the game's clock.

#include <cstdint>
#include <functional>

namespace pk {

class FramePacer {
public:
    /// Seconds now, on a monotonic clock; and a sleep of up to that many seconds.
    using Clock = std::function<double()>;
    using Sleep = std::function<void(double)>;

    /// Paces at `refreshHz` frames a second (60 when it is unknown: 0 or less).
    FramePacer(int refreshHz, Clock clock, Sleep sleep);
    /// The real clock and a sleep that is SDL_Delay but for a precise last millisecond.
    explicit FramePacer(int refreshHz);

    void setRefreshRate(int refreshHz);
    double period() const { return m_period; }

    /// Sleeps until the next frame is due. A frame that ran late starts the
    /// count afresh rather than being made up for with frames in a burst.
    void waitForNextFrame();

private:
    Clock m_clock;
    Sleep m_sleep;
    double m_period = 1.0 / 60;
    double m_due = -1; ///< when the next frame may start; < 0 before the first
};

} // namespace pk
