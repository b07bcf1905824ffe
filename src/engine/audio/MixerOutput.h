#pragma once
// The SDL_mixer output: one mixer channel per sounding voice, clips loaded once
// and kept. A halted voice fades out over 40 ms and a loop (or a start part-way
// into a clip) fades in over 10 ms, so no stop or start cuts a wave mid-cycle.
// It opens the default audio device itself; the window app uses it, headless
// runs do not (they keep the silent output). The mix goes through the limiter
// on its way to the speaker.

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Limiter.h"

#include <SDL_audio.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace pk {

struct MixerLibrary;

class MixerOutput final : public AudioOutput {
    struct Opened {}; ///< only open() may make one: the device must be open

public:
    /// Opens the audio device; null with `error` set when there is none.
    static std::unique_ptr<MixerOutput> open(std::string& error);
    MixerOutput(Opened, std::shared_ptr<const MixerLibrary> mix, int rate, int bytesPerFrame,
                bool ownsAudio, Uint16 format);
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    void start(VoiceId id, const std::string& path, float from, bool loop, float gain) override;
    void halt(VoiceId id) override;
    void setPaused(VoiceId id, bool paused) override;
    void setGain(VoiceId id, float gain) override;
    void setAllPaused(bool paused) override;
    void reserve(int voices) override;
    void poll() override;

    int channels() const { return m_channels; }
    /// Mixer channels sounding for a voice now (paused ones count; the short
    /// fade of a halted voice does not), for tests.
    int channelsPlaying() const;

    static constexpr int kStopFadeMs = 40;
    static constexpr int kLoopFadeInMs = 10;

private:
    struct ChunkFree {
        ChunkFree() : mix(nullptr) {}
        explicit ChunkFree(const MixerLibrary* m) : mix(m) {}
        void operator()(Mix_Chunk* c) const;
        const MixerLibrary* mix;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;
    struct Voice {
        int channel = -1;
        Mix_Chunk* whole = nullptr; ///< the cached clip
        Chunk tail;                 ///< the clip from a start position on, when not from 0
        bool loopAfterTail = false;
        bool paused = false;
        int volume = 0; ///< 0..MIX_MAX_VOLUME
    };

    /// A halted voice's part-way chunk, kept until its channel has faded out.
    struct Fading {
        int channel = -1;
        Chunk tail;
    };

    Mix_Chunk* load(const std::string& path);
    /// Plays on the voice's own channel or a free one, at the voice's volume,
    /// fading in over `fadeInMs` (0: at once).
    int playOn(Voice& v, VoiceId id, Mix_Chunk* chunk, int loops, int fadeInMs = 0);
    void fadeOut(Voice& v);
    int freeChannel();
    /// SDL_mixer's last step, on its own thread: the mix through the limiter.
    static void limit(void* self, Uint8* stream, int bytes);
    bool owns(VoiceId id, const Voice& v) const;

    std::shared_ptr<const MixerLibrary> m_mix; // declared first: it goes last
    int m_rate;
    int m_bytesPerFrame;
    bool m_ownsAudio;
    int m_channels = 0;
    bool m_allPaused = false;
    std::map<std::string, Chunk> m_clips;
    std::unordered_map<VoiceId, Voice> m_voices;
    std::unordered_map<int, VoiceId> m_channelOwner;
    std::vector<Fading> m_fading;
    Uint16 m_format;
    Limiter m_limiter;                ///< touched by the mixer's thread only
    std::vector<float> m_limitBuffer; ///< likewise
};

} // namespace pk
