#pragma once
// The SDL_mixer output: one mixer channel per sounding voice, clips loaded once
// and kept. It opens the default audio device itself; the window app uses it,
// headless runs do not (they keep the silent output).

#include "engine/audio/AudioOutput.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace pk {

class MixerOutput final : public AudioOutput {
    struct Opened {}; ///< only open() may make one: the device must be open

public:
    /// Opens the audio device; null with `error` set when there is none.
    static std::unique_ptr<MixerOutput> open(std::string& error);
    MixerOutput(Opened, int rate, int bytesPerFrame, bool ownsAudio);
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
    /// Mixer channels sounding now (paused ones count), for tests.
    int channelsPlaying() const;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const;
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

    Mix_Chunk* load(const std::string& path);
    int playOn(Voice& v, VoiceId id, Mix_Chunk* chunk, int loops);
    bool owns(VoiceId id, const Voice& v) const;

    int m_rate;
    int m_bytesPerFrame;
    bool m_ownsAudio;
    int m_channels = 0;
    bool m_allPaused = false;
    std::map<std::string, Chunk> m_clips;
    std::unordered_map<VoiceId, Voice> m_voices;
    std::unordered_map<int, VoiceId> m_channelOwner;
};

} // namespace pk
