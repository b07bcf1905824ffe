#pragma once
// Keeps a card that appears by itself (the rating pop-up, the level cards, the
// too-few-coins card) from taking a tap meant for what lay under it: until the
// card has stood still and whole on the screen for `settle` seconds, a finger
// goes through it to what is below. Not for cards the child opens (pause).

#include "engine/base/Math.h"
#include "engine/scene/Script.h"

#include <cstdint>

namespace pk {

class TapGuard : public Script {
public:
    float settle = 0.5f; ///< seconds of game time fully on screen and still

    void update() override;
    /// Also asked before the first update (a card switched on this frame holds).
    bool holdsTouches() const override;

private:
    bool wholeOnScreen() const;
    std::uint64_t m_lastFrame = 0; ///< the frame of the last update; 0 before any
    Vec2 m_lastScreen;             ///< where its middle was drawn then (window pixels)
    Vec3 m_lastScale;
    float m_still = 0;
};

} // namespace pk
