#pragma once
// An upright screen (a phone held the tall way, a narrow browser window) shows
// a phone turning on its side instead of the game squeezed into a band, and the
// game stands still (time scale 0, every sound paused) until the screen is wide
// again; then time and sound go on as they were. One in every scene.

#include "engine/scene/Script.h"

#include <string>

namespace pk {

class TurnScreen : public Script {
public:
    std::string picture = "turnScreen"; ///< shown while upright (a card: it takes every touch)
    std::string phone = "turnPhone";    ///< the phone that turns, by real time

    void update() override;

    /// The screen is taller than wide (a square one counts as wide).
    static bool upright(int width, int height) { return height > width; }

private:
    void standStill();
    void goOn();
    bool m_upright = false;
    float m_scale = 1;             ///< the scene's time scale before it stood still
    bool m_soundWasPaused = false; ///< sound was already paused (the pause card)
    float m_turn = 0;              ///< real seconds into the turning loop
};

} // namespace pk
