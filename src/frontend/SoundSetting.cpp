/*
 * Keeps the sound switch in the progress store and passes it on to the audio.
 */
#include "frontend/SoundSetting.h"

#include "core/Volumes.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneServices.h"

namespace pk::sound {

bool isOn(const SceneServices& services) {
    const ProgressStore& store = services.store();
    // A missing key reads as its creation value, 1, without being written.
    return progress::has(store, SoundOn) ? progress::get(store, SoundOn) != 0
                                         : SoundOn.createdWith != 0;
}

void setOn(SceneServices& services, bool on) {
    progress::set(services.store(), SoundOn, on ? 1 : 0);
    apply(services);
}

void apply(const SceneServices& services) {
    services.audio().setMuted(!isOn(services));
    // Group volumes are applied even while muted.
    volumes::apply(services);
}

} // namespace pk::sound
