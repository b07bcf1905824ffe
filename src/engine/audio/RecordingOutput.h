#pragma once
// An output that mixes the voices itself at a fixed frame time and writes the
// result to a WAV file as it goes: the harness's `--record-audio`. Each poll
// (one a frame) renders exactly one frame's worth, so a run with the same seed
// gives the same file. Besides the mix it writes the voice group alone
// ("<name>.voice.wav", at its level in the mix) so the voice can be measured
// against the rest.

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/MixStage.h"
#include "engine/audio/SoundGroup.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pk {

class RecordingOutput final : public AudioOutput {
public:
    static constexpr int kRate = 44100; ///< what the sound device is opened at

    /// Opens `path` (and its voice file) for writing; throws std::runtime_error
    /// when it cannot. `classify` says which clips are voice lines.
    RecordingOutput(const std::string& path, float frameSeconds, SoundClassifier classify);
    ~RecordingOutput() override;
    RecordingOutput(const RecordingOutput&) = delete;
    RecordingOutput& operator=(const RecordingOutput&) = delete;

    void start(VoiceId id, const std::string& path, float from, bool loop, float gain) override;
    void halt(VoiceId id) override;
    void setPaused(VoiceId id, bool paused) override;
    void setGain(VoiceId id, float gain) override;
    void setAllPaused(bool paused) override { m_allPaused = paused; }
    void poll() override;

    double seconds() const { return double(m_frames) / kRate; } ///< recorded so far

private:
    struct Clip {
        std::vector<float> samples; ///< mono at kRate
    };
    struct Voice {
        const Clip* clip = nullptr;
        std::size_t at = 0;
        bool loop = false, paused = false, voice = false;
        float gain = 0;
        int fadeIn = 0, fadeInLeft = 0; ///< frames
        int fadeOutLeft = -1;           ///< frames left of a halt's fade; -1: not halted
    };
    struct File {
        std::FILE* f = nullptr;
        int channels = 0;
        std::size_t frames = 0;
    };

    const Clip* load(const std::string& path);
    void render(int frames);
    static void openFile(File& file, const std::string& path, int channels);
    static void append(File& file, const std::vector<float>& interleaved);
    static void close(File& file);

    SoundClassifier m_classify;
    double m_framesPerPoll;
    double m_owed = 0;
    std::size_t m_frames = 0;
    bool m_allPaused = false;
    std::map<std::string, std::unique_ptr<Clip>> m_clips;
    std::unordered_map<VoiceId, Voice> m_voices;
    std::vector<Voice> m_fading;
    Limiter m_limiter;
    File m_mix, m_voice;
};

} // namespace pk
