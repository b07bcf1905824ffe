#include "core/SoundKinds.h"

#include "engine/audio/Audio.h"

namespace pk {
namespace {

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

} // namespace

SoundKind soundKindOf(const std::string& clip) {
    if (startsWith(clip, "music")) return {SoundGroup::Music, 0, -1};
    // A guide sentence teaches the step: it always gets said, and first.
    if (startsWith(clip, "guide_")) return {SoundGroup::Voice, 1, -1};
    // Praise belongs to the moment: held up longer than this it cheers the wrong thing.
    if (startsWith(clip, "tts")) return {SoundGroup::Voice, 0, 2.5f};
    return {};
}

void setUpMix(Audio& audio) {
    audio.setClassifier(&soundKindOf);
    // The button sound, a little under the sounds the game chose for a step.
    audio.setTouchSound("click_s", 0.7f);
}

} // namespace pk
