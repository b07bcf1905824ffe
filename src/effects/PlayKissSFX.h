#pragma once
// The kiss sound fired by an animation event (`PlayKiss`): plays `aClip` once on
// the source `aSource` without cutting off what that source is playing.
// Our sound sources hold one clip each, so every kiss gets a short-lived voice of
// its own under `aSource`; the component removes voices that have finished.

#include "engine/scene/Script.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pk {

class SceneObject;

class PlayKissSFX : public Script {
public:
    PlayKissSFX() = default;
    /// Copies the scene settings, not the voices of the original.
    PlayKissSFX(const PlayKissSFX& other)
        : Script(other), aSource(other.aSource), aClip(other.aClip) {}

    /// Animation event. Throws MissingPartError when `aSource` is unset or has no sound.
    void PlayKiss();
    void update() override;

    SceneObject* aSource = nullptr; ///< the object whose sound source plays the kiss
    std::string aClip;              ///< the sound's name

private:
    std::vector<std::uint64_t> m_voices; ///< ids of the voice objects still playing
};

} // namespace pk
