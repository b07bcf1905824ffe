#include "frontend/SoundButton.h"

#include "core/Utilities.h"
#include "frontend/SoundSetting.h"

namespace pk {

void SoundButton::start() {
    sound::apply();
    show();
}

void SoundButton::ToggleSound() {
    sound::setOn(!sound::isOn());
    show();
}

void SoundButton::show() {
    Utilities& u = Utilities::Instance();
    bool on = sound::isOn();
    u.SpriteEnableDisable(onIcon, on);
    u.SpriteEnableDisable(offIcon, !on);
}

} // namespace pk
