#pragma once
// The three groups every clip is mixed in (music, effects, voice) and what the
// mixing stage needs to know of a clip: its group and, for voice lines, which
// one wins when two want to speak at once. The game says which clip is which.

#include <functional>
#include <string>

namespace pk {

enum class SoundGroup { Music, Effects, Voice };
inline constexpr int kSoundGroups = 3;

struct SoundKind {
    SoundGroup group = SoundGroup::Effects;
    /// Voice lines: a higher one goes first when several wait for the voice.
    int priority = 0;
    /// Voice lines: how long the line may wait for the voice before it is dropped
    /// (a cheer that comes seconds late cheers nothing); negative: it always waits.
    float patience = -1;
    /// dB on top of the group's gain: a kind of line that should sit under or
    /// over the rest of its group in the mix (the clips are all made alike).
    float levelDb = 0;
};

using SoundClassifier = std::function<SoundKind(const std::string& clip)>;

} // namespace pk
