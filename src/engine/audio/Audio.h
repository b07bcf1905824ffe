#pragma once
// The game's sound: every SoundSource part of the scene, heard through an
// output (SDL_mixer in the window; silent in headless runs and tests, with the
// very same state). The state lives in the part, so a script may call these
// functions or write the part; once a frame `update` makes the output follow
// it. Not a music or streaming player: clips are short generated WAV files.

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundFolder.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pk {

class Scene;
class SceneObject;
struct SoundSource;

class Audio {
public:
    /// Without an output the audio is silent but keeps time all the same.
    explicit Audio(SoundFolder folder, std::unique_ptr<AudioOutput> output = nullptr);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // --- One source: the object's sound part (MissingPartError without one) ---
    /// From the start; a clip already playing or paused starts over.
    void play(SceneObject& o);
    /// From `from` seconds, stopping after `to - from` seconds of audio time.
    void playInterval(SceneObject& o, float from, float to);
    /// The clip once more over whatever the source plays (sounds fired by animations).
    void playOneShot(SceneObject& o);
    /// Ends the source and its one-shots; the position goes back to 0.
    void stop(SceneObject& o);
    /// Holds the position: resume() goes on from there, play() starts over.
    void pause(SceneObject& o);
    void resume(SceneObject& o);
    /// Started and neither stopped, paused nor at the end of a non-looping clip.
    bool playing(const SceneObject& o) const;
    float position(const SceneObject& o) const; ///< seconds into the clip
    /// Seconds into the clip (clamped to it); a playing source jumps there.
    void setPosition(SceneObject& o, float seconds);
    void setVolume(SceneObject& o, float volume); ///< 0..1
    int oneShotsPlaying(const SceneObject& o) const;

    // --- Everything ---
    /// The app went to the background: every sound holds, nothing advances.
    void pauseAll();
    void resumeAll();
    bool allPaused() const { return m_allPaused; }
    /// The sound-off switch: sources go on playing and advancing, unheard.
    void setMuted(bool muted) { m_muted = muted; }
    bool muted() const { return m_muted; }
    /// Seconds of the clip from its file; nullopt when there is no such clip.
    std::optional<float> clipLength(const std::string& clip) const { return m_folder.length(clip); }
    const SoundFolder& folder() const { return m_folder; }

    /// Once a frame with its real seconds (sound does not follow the time scale):
    /// starts play-on-awake sources new to the scene, advances positions, ends
    /// finished clips and scheduled stops, and silences sources that are gone.
    /// Objects that survive a scene change keep playing.
    void update(Scene& scene, float seconds);
    /// Checks the file of every clip the scene's sound sources name, as the
    /// scene comes in: each damaged one is an error, once, naming the file,
    /// and it stays silent (a missing clip is said when it is first played).
    void checkClips(const Scene& scene);

private:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        float length = 0;
        bool loop = false;
        bool paused = false;
        float position = 0; ///< where the output is, as far as we know
        float gain = 0;
        bool seen = false;
    };
    struct OneShot {
        VoiceId id = 0;
        std::uint64_t object = 0;
        float length = 0, position = 0, gain = 0;
    };

    void sync(SceneObject& o, SoundSource& s, float seconds);
    void end(SceneObject& o, SoundSource& s);
    void updateOneShots(Scene& scene, float seconds);
    void silence(std::uint64_t object);     ///< the source and its one-shots
    void silenceMain(std::uint64_t object); ///< the source only
    float gainOf(float volume) const;
    void warnMissing(const SceneObject& o, const std::string& clip);

    SoundFolder m_folder;
    std::unique_ptr<AudioOutput> m_output;
    std::unordered_map<std::uint64_t, Voice> m_voices; ///< by object id
    std::vector<OneShot> m_oneShots;
    std::unordered_set<std::uint64_t> m_awoken; ///< objects whose playOnAwake was applied
    std::set<std::string> m_warned;
    VoiceId m_nextVoice = 1;
    int m_reserved = 0;
    bool m_allPaused = false;
    bool m_muted = false;
};

} // namespace pk
