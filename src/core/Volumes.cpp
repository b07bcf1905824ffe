/*
 * Turns a clip's name into the gain it plays at. The name's start picks a group, the group picks a
 * key in the progress store, and the step kept there picks a gain. The audio is handed a function
 * holding the three gains, so a step written straight to the store goes unheard until apply runs
 * again.
 */
#include "core/Volumes.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneServices.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace pk::volumes {
namespace {

const progress::Key& keyOf(Group g) {
    switch (g) {
    case Group::Music:
        return progress::MusicVolume;
    case Group::Voice:
        return progress::VoiceVolume;
    case Group::Effects:
        break;
    }
    return progress::EffectsVolume;
}

bool startsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

Group groupOf(const std::string& clip) {
    if (startsWith(clip, "music")) return Group::Music;
    if (startsWith(clip, "tts") || startsWith(clip, "guide_") || clip == "breakTime")
        return Group::Voice;
    return Group::Effects;
}

int step(const SceneServices& services, Group group) {
    const progress::Key& key = keyOf(group);
    const ProgressStore& store = services.store();
    const int stored = progress::has(store, key) ? progress::get(store, key) : key.createdWith;
    return std::clamp(stored, 0, progress::kVolumeSteps);
}

void setStep(SceneServices& services, Group group, int s) {
    progress::set(services.store(), keyOf(group), std::clamp(s, 0, progress::kVolumeSteps));
    apply(services);
}

// The table needs one gain for each step from 0 to kVolumeSteps: raising that limit alone would
// let the index run past the end.
float gainOfStep(int s) {
    // Roughly 8 dB a step: each one sounds as much quieter as the last.
    static constexpr std::array<float, 5> kGains = {0.0f, 0.16f, 0.4f, 0.65f, 1.0f};
    return kGains[static_cast<std::size_t>(std::clamp(s, 0, progress::kVolumeSteps))];
}

void apply(const SceneServices& services) {
    // Ordered as the Group enum is declared (Music, Effects, Voice), because the enum value is the
    // index: "tts3" is Voice, so it reads gains[2].
    const std::array<float, 3> gains = {gainOfStep(step(services, Group::Music)),
                                        gainOfStep(step(services, Group::Effects)),
                                        gainOfStep(step(services, Group::Voice))};
    services.audio().setClipGain([gains](const std::string& clip) {
        return gains[static_cast<std::size_t>(groupOf(clip))];
    });
}

} // namespace pk::volumes
