#include "frontend/SoundSetting.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace pk::sound {

bool isOn() {
    return progress::has(SoundOn) ? progress::get(SoundOn) != 0 : SoundOn.createdWith != 0;
}

void setOn(bool on) {
    progress::set(SoundOn, on ? 1 : 0);
    apply();
}

void apply() {
    Engine::current()->audio().setMuted(!isOn());
}

} // namespace pk::sound
