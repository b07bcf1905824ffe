#pragma once
// The policy screen between the splash and the main menu: a play button on to
// the menu and a button that shows the privacy policy (behind the grown-ups'
// gate, like every door out of the game).

#include "engine/scene/Script.h"

namespace pk {

class Policies : public Script {
public:
    void start() override;
    void PlayFunction();
    void PolicyFunction();
};

} // namespace pk
