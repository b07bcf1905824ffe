/*
 * Shows one of two icons for the stored sound switch. show() rereads the switch after each toggle,
 * so the icons follow what was stored.
 */
#include "frontend/SoundButton.h"

#include "core/Utilities.h"
#include "frontend/SoundSetting.h"

namespace pk {

void SoundButton::start() {
    sound::apply(services());
    show();
}

void SoundButton::ToggleSound() {
    sound::setOn(services(), !sound::isOn(services()));
    show();
}

void SoundButton::show() {
    Utilities& u = Utilities::Instance();
    bool on = sound::isOn(services());
    u.SpriteEnableDisable(onIcon, on);
    u.SpriteEnableDisable(offIcon, !on);
}

} // namespace pk
