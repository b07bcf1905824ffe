#include "core/SoundKinds.h"

#include "engine/audio/Audio.h"

namespace pk {
namespace {

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The clips are all made at one loudness, but a sentence of several seconds
// said at a cheer's level is the loudest thing in the game: the calm sentences
// (the guides, the break line) sit this far under the cheers.
constexpr float kSentenceDb = -3;

} // namespace

SoundKind soundKindOf(const std::string& clip) {
    if (startsWith(clip, "music")) return {SoundGroup::Music, 0, -1};
    // A guide sentence teaches the step: it always gets said, and first.
    if (startsWith(clip, "guide_")) return {SoundGroup::Voice, 1, -1, kSentenceDb};
    // The break line is a sentence of the voice too (the grown-ups' voice volume
    // sets it): it waits for a line being said and is never dropped.
    if (startsWith(clip, "breakTime")) return {SoundGroup::Voice, 1, -1, kSentenceDb};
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
