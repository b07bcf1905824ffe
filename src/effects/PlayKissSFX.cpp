#include "effects/PlayKissSFX.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace pk {

void PlayKissSFX::PlayKiss() {
    if (!aSource) throw MissingPartError(object().name(), "kiss sound source (aSource)");
    const SoundSource& source = aSource->need(aSource->sound, "sound source");
    // A voice of its own, so a kiss overlaps the source's sound (or the last
    // kiss) instead of restarting it; it keeps the source's volume.
    SceneObject& voice = scene().create(aSource->name() + " once", aSource);
    SoundSource once;
    once.clip = aClip;
    once.volume = source.volume;
    once.playing = true;
    voice.sound = once;
    m_voices.push_back(voice.id());
}

void PlayKissSFX::update() {
    // The audio back end clears `playing` when a clip has run out.
    std::erase_if(m_voices, [this](std::uint64_t id) {
        SceneObject* voice = scene().byId(id);
        if (!voice) return true;
        if (voice->sound && voice->sound->playing) return false;
        voice->destroy();
        return true;
    });
}

} // namespace pk
