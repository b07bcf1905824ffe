#pragma once
// The gains the mixer puts on each group: the player's per-group volumes, the
// duck that lowers music and effects while a voice line speaks, and the centre
// pan of mono clips. Worked out at the frame rate; the same stage drives the
// sound device and the harness's recording, so what is recorded is what is heard.

#include "engine/audio/SoundGroup.h"

#include <array>

namespace pk {

class MixStage {
public:
    static constexpr float kDuckDb = 8;         ///< music and effects under a voice line
    static constexpr float kDuckAttack = 0.05f; ///< seconds to duck all the way
    static constexpr float kDuckRelease = 0.3f; ///< seconds to come all the way back
    /// A mono clip sounds on both channels: at -3 dB each its power is the clip's own.
    static constexpr float kCentreGain = 0.70710678f;
    /// Effects sit this far under the voice at all times: the clips are all
    /// matched to one loudness, and a chime or a tap as loud as a word covers
    /// it (the music is quiet already and ducks).
    static constexpr float kUnderVoiceDb = 9;
    /// The output's make-up gain, before the limiter: the whole mix back up to
    /// its loudness target (no channel can be louder than its clip).
    static constexpr float kOutputGainDb = 5.2f;

    /// 0..1, 1 by default (a grown-ups' volume for music, effects or voice).
    void setVolume(SoundGroup g, float volume);
    float volume(SoundGroup g) const { return m_volume[index(g)]; }

    /// Moves the duck on by `seconds`: down while `voiceSounding`, back up after.
    void advance(float seconds, bool voiceSounding);
    float duckDb() const { return m_duckDb; } ///< 0 .. -kDuckDb now

    /// What one of the group's clips is multiplied by on each output channel.
    float gain(SoundGroup g) const;

private:
    static int index(SoundGroup g) { return static_cast<int>(g); }
    std::array<float, kSoundGroups> m_volume{1, 1, 1};
    float m_duckDb = 0;
};

} // namespace pk
