#pragma once
// The play-time reminder a grown-up sets in the corner (15, 30 or 45 minutes):
// once that much play has passed, at the next calm moment (no finger on the
// screen, no card up) a sleepy picture and a voice say it is time for a break,
// game time stands still, and a few seconds later the game goes to the main
// menu. Lives on the object "breakReminder", which the main menu brings and
// which then stays through every scene; a second copy steps aside.

#include "engine/scene/Script.h"

namespace pk {

class BreakReminder : public Script {
public:
    /// Seconds the card stays before the main menu.
    static constexpr float kShownSeconds = 5;

    void start() override;
    void update() override;
    bool showing() const { return m_left >= 0; }

private:
    bool calm() const;
    void show();
    void finish();

    float m_left = -1;        ///< real seconds the card has left; below 0 while not shown
    float m_scale = 1;        ///< the time scale the card stopped
    bool m_stepAside = false; ///< a copy that found the survivor: does nothing
};

} // namespace pk
