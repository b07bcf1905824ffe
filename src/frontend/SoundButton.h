#pragma once
// The main menu's sound on/off button ("soundBtn"): shows the stored switch as
// a speaker with or without waves, and a press flips it for the whole game.

#include "engine/scene/Script.h"

#include <string>

namespace pk {

class SoundButton : public Script {
public:
    std::string onIcon = "soundOnIcon";   ///< shown while sound is on
    std::string offIcon = "soundOffIcon"; ///< shown while sound is off

    void start() override;
    void ToggleSound();

private:
    void show();
};

} // namespace pk
