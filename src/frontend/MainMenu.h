#pragma once
// The main menu: the mascot waves, the progress keys are created on a first
// start, analytics starts, and after a second the play and rate buttons wake.
// Play goes to the kitchen; rate opens the store page (through the grown-ups'
// gate) without counting as rated: only the rating pop-up's Rate does that.
// The gear opens the grown-ups' corner, behind the same gate.

#include "engine/scene/Script.h"

namespace pk {

class MainMenu : public Script {
public:
    void start() override;
    /// Wakes "playBtn" and "rateBtn" (1 s after the start).
    void EnableButtons();
    /// Disables "playBtn" at once, so a second press can't load twice.
    void PlayFunction();
    /// The back key: the grown-ups' gate, whose right answer ends the game.
    void OnBack();
    /// Loads the kitchen (0.5 s after play).
    void PlayAction();
    void RateFunction();
    /// The gear: the grown-ups' gate, then their corner.
    void CornerFunction();
};

} // namespace pk
