#pragma once
// The game's sound: every SoundSource part of the scene, heard through an
// output (SDL_mixer in the window; silent in headless runs and tests, with the
// very same state). The state lives in the part, so a script may call these
// functions or write the part; once a frame `update` makes the output follow
// it, through the mixing stage (groups, ducking under a voice line, one voice
// line at a time). Not a music or streaming player: clips are short WAV files.

#include "engine/audio/AudioOutput.h"
#include "engine/audio/MixStage.h"
#include "engine/audio/SoundFolder.h"

#include <cstdint>
#include <deque>
#include <functional>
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
    /// How loud each clip plays over its source's own volume, 0..1, asked as
    /// sources play (the grown-ups' music, effects and voice volumes); none: 1.
    void setClipGain(std::function<float(const std::string& clip)> gain) {
        m_clipGain = std::move(gain);
    }
    /// Spoken lines in this language from now on (SoundFolder::setLanguage).
    void setLanguage(const std::string& code) { m_folder.setLanguage(code); }
    /// The file the source's clip was last started from (kept after it ends);
    /// empty before it started.
    std::string fileOf(const SceneObject& o) const;

    // --- The mix ---
    /// Says which group each clip is in (everything is an effect without one).
    void setClassifier(SoundClassifier classify) { m_classify = std::move(classify); }
    /// 0..1 for the whole group (music, effects or voice), heard from the next update.
    void setGroupVolume(SoundGroup g, float volume) { m_stage.setVolume(g, volume); }
    float groupVolume(SoundGroup g) const { return m_stage.volume(g); }
    const MixStage& stage() const { return m_stage; }
    /// A voice line is waiting for the one speaking to finish.
    bool voiceWaiting() const { return !m_waiting.empty(); }
    /// Updates so far, and the one in which a clip last started (0: none yet):
    /// the harness's check that a touch was answered in its own frame.
    std::uint64_t updates() const { return m_updates; }
    std::uint64_t lastStartUpdate() const { return m_lastStart; }
    const std::string& lastStartClip() const { return m_lastStartClip; }
    /// The first clip that started in `update`, among the last few hundred
    /// starts; empty when none did.
    std::string startedIn(std::uint64_t update) const;
    /// Whether `clip` is among the clips started in that update (of the last few).
    bool startedIn(std::uint64_t update, const std::string& clip) const;
    /// A finger came down on something this frame: unless a clip starts in
    /// this update, the touch sound answers it (every touch is heard).
    void touched() { m_touched = true; }
    void setTouchSound(std::string clip, float volume) {
        m_touchClip = std::move(clip);
        m_touchVolume = volume;
    }
    /// Called with the clip and its group whenever a clip starts sounding.
    void onStart(std::function<void(const std::string&, SoundGroup)> f) {
        m_onStart = std::move(f);
    }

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
        SoundKind kind;
        float volume = 1; ///< the part's, as of this update
    };
    struct OneShot {
        VoiceId id = 0;
        std::uint64_t object = 0;
        float length = 0, position = 0, gain = 0;
        SoundKind kind;
    };
    struct Waiting {
        SoundKind kind;
        float waited = 0;
        bool seen = false;
    };

    void sync(SceneObject& o, SoundSource& s, float seconds);
    void end(SceneObject& o, SoundSource& s);
    void updateOneShots(Scene& scene, float seconds);
    /// Every sounding source at its volume through the stage as it is now.
    void applyGains();
    void answerTouch();
    void updateLoose(float seconds);
    void silence(std::uint64_t object);     ///< the source and its one-shots
    void silenceMain(std::uint64_t object); ///< the source only
    float gainOf(float volume, const SoundKind& kind, const std::string& clip) const;
    SoundKind kindOf(const std::string& clip) const;
    /// Whether a voice line of `kind` for `object` must wait (or be dropped) now.
    bool mustWait(std::uint64_t object, const SoundKind& kind) const;
    bool voiceSounding() const;
    void started(const std::string& clip, SoundGroup g);
    void warnMissing(const SceneObject& o, const std::string& clip);

    SoundFolder m_folder;
    std::unique_ptr<AudioOutput> m_output;
    std::unordered_map<std::uint64_t, Voice> m_voices; ///< by object id
    std::function<float(const std::string&)> m_clipGain;
    std::unordered_map<std::uint64_t, std::string> m_lastFiles; ///< by object id, for fileOf
    std::vector<OneShot> m_oneShots;
    std::unordered_set<std::uint64_t> m_awoken; ///< objects whose playOnAwake was applied
    std::set<std::string> m_warned;
    std::unordered_map<std::uint64_t, Waiting> m_waiting; ///< voice lines held back, by object
    MixStage m_stage;
    SoundClassifier m_classify;
    std::function<void(const std::string&, SoundGroup)> m_onStart;
    std::uint64_t m_updates = 0, m_lastStart = 0;
    std::string m_lastStartClip;
    std::deque<std::pair<std::uint64_t, std::string>> m_recentStarts;
    std::string m_touchClip;
    float m_touchVolume = 1;
    bool m_touched = false;
    bool m_inUpdate = false;      ///< a clip started outside an update sounds from the next one
    std::vector<OneShot> m_loose; ///< touch sounds, of no object
    VoiceId m_nextVoice = 1;
    int m_reserved = 0;
    bool m_allPaused = false;
    bool m_muted = false;
};

} // namespace pk
