/*
 * Renders the game's sound calls into two 16-bit WAV files: the stereo mix after the limiter, and
 * a mono track of the voice group alone. Starting, halting, pausing and gain changes only edit the
 * table of voices; samples are made in poll(), which renders one game frame's worth of time. A
 * halted voice moves to a second list, where it fades out before it is dropped. Voices point into
 * a cache of converted clips. The headers carry zero sizes until the destructor flushes the
 * limiter and closes both files.
 */
#include "engine/audio/RecordingOutput.h"

#include "engine/platform/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace pk {
namespace {

// As the sound device's output fades its starts and stops.
constexpr int kStopFadeFrames = RecordingOutput::kRate * 40 / 1000;
constexpr int kFadeInFrames = RecordingOutput::kRate * 10 / 1000;

void put16(std::FILE* f, unsigned v) {
    unsigned char b[2] = {static_cast<unsigned char>(v & 0xff),
                          static_cast<unsigned char>((v >> 8) & 0xff)};
    std::fwrite(b, 1, 2, f);
}
// Low half first, so the file is little-endian whatever the host's order.
void put32(std::FILE* f, std::uint32_t v) {
    put16(f, v & 0xffff);
    put16(f, (v >> 16) & 0xffff);
}

// A 16-bit PCM header; the sizes are written again when the file is closed.
void header(std::FILE* f, int channels, std::size_t frames) {
    const auto bytes = std::uint32_t(frames * std::size_t(channels) * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36, plus the
    // samples.
    put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);
    put16(f, unsigned(channels));
    put32(f, RecordingOutput::kRate);
    put32(f, std::uint32_t(RecordingOutput::kRate * channels * 2));
    put16(f, unsigned(channels * 2));
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, bytes);
}

// The voice track lies beside the mix: "out/run.wav" gives "out/run.voice.wav".
std::string voicePathOf(const std::string& path) {
    std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + ".voice.wav")).string();
}

} // namespace

RecordingOutput::RecordingOutput(const std::string& path, float frameSeconds,
                                 SoundClassifier classify)
    : m_classify(std::move(classify)),
      m_framesPerPoll(double(kRate) * double(std::max(1e-4f, frameSeconds))),
      m_limiter(kRate, MixStage::kOutputGainDb) {
    openFile(m_mix, path, 2);
    try {
        openFile(m_voice, voicePathOf(path), 1);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the mix file already open must be
        // closed here.
        close(m_mix);
        throw;
    }
}

RecordingOutput::~RecordingOutput() {
    // What the limiter still holds back is the end of the last frame.
    std::vector<float> tail(std::size_t(2 * m_limiter.lookahead()), 0.0f);
    // Pushing lookahead() frames of silence through brings out the real ones still in the delay
    // line.
    m_limiter.process(tail.data(), m_limiter.lookahead());
    append(m_mix, tail);
    close(m_mix);
    close(m_voice);
}

void RecordingOutput::openFile(File& file, const std::string& path, int channels) {
    file.f = std::fopen(path.c_str(), "wb");
    if (!file.f) throw std::runtime_error("cannot write the recording '" + path + "'");
    file.channels = channels;
    header(file.f, channels, 0);
}

void RecordingOutput::append(File& file, const std::vector<float>& interleaved) {
    if (!file.f) return;
    std::vector<unsigned char> bytes(interleaved.size() * 2);
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        // Full scale is 32767: anything beyond is written clipped, as a converter would.
        float v = std::clamp(interleaved[i], -1.0f, 1.0f) * 32767.0f;
        auto s = static_cast<std::int16_t>(std::lround(v));
        // Unsigned first, so the shift yields plain two's complement bytes: -1 becomes 0xffff and
        // is written ff ff.
        auto u = static_cast<std::uint16_t>(s);
        bytes[2 * i] = static_cast<unsigned char>(u & 0xff);
        bytes[2 * i + 1] = static_cast<unsigned char>(u >> 8);
    }
    std::fwrite(bytes.data(), 1, bytes.size(), file.f);
    file.frames += interleaved.size() / std::size_t(file.channels);
}

void RecordingOutput::close(File& file) {
    if (!file.f) return;
    // The header has a fixed length, so writing it again replaces the placeholder and leaves the
    // samples alone.
    std::fseek(file.f, 0, SEEK_SET);
    header(file.f, file.channels, file.frames);
    if (std::fclose(file.f) != 0) log::error("the recording could not be finished");
    file.f = nullptr;
}

// Never returns null: a clip that fails to load is cached empty, so it warns once and then plays
// as silence. Voices keep the returned pointer, so a cached clip must outlive them.
const RecordingOutput::Clip* RecordingOutput::load(const std::string& path) {
    auto it = m_clips.find(path);
    if (it != m_clips.end()) return it->second.get();
    auto clip = std::make_unique<Clip>();
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &format, &data, &length)) {
        // SDL converts to what the device plays: one float channel at our rate.
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, 1,
                              kRate) >= 0) {
            // SDL converts in place, and the data may grow on the way by up to len_mult times.
            std::vector<Uint8> buffer(std::size_t(length) * std::size_t(std::max(1, cvt.len_mult)));
            std::memcpy(buffer.data(), data, length);
            cvt.buf = buffer.data();
            cvt.len = int(length);
            if (SDL_ConvertAudio(&cvt) == 0) {
                clip->samples.resize(std::size_t(cvt.len_cvt) / sizeof(float));
                std::memcpy(clip->samples.data(), buffer.data(),
                            clip->samples.size() * sizeof(float));
            }
        }
        SDL_FreeWAV(data);
    }
    if (clip->samples.empty()) log::warn("cannot load sound " + path + " for the recording");
    return m_clips.emplace(path, std::move(clip)).first->second.get();
}

void RecordingOutput::start(VoiceId id, const std::string& path, float from, bool loop,
                            float gain) {
    // The old sound under this id fades out while the new one begins.
    halt(id);
    Voice v;
    v.clip = load(path);
    v.at = std::size_t(std::max(0.0f, from) * kRate);
    v.loop = loop;
    v.gain = gain;
    std::string clip = std::filesystem::path(path).stem().string();
    // Without a classifier every sound counts as an effect, and the voice track stays silent.
    SoundGroup group = m_classify ? m_classify(clip).group : SoundGroup::Effects;
    v.voice = group == SoundGroup::Voice;
    if (from > 0 || loop) v.fadeIn = v.fadeInLeft = kFadeInFrames;
    m_voices[id] = v;
    // Indexed by the group's value, so the order must match SoundGroup.
    static const char* const names[] = {"music", "effects", "voice"};
    char line[160];
    std::snprintf(line, sizeof line, "sound at %.3f s: %s (%s)", seconds(), clip.c_str(),
                  names[static_cast<int>(group)]);
    log::info(line);
}

void RecordingOutput::halt(VoiceId id) {
    auto it = m_voices.find(id);
    if (it == m_voices.end()) return;
    // A paused voice is already silent, so it is dropped with no fade.
    if (!it->second.paused) {
        it->second.fadeOutLeft = kStopFadeFrames;
        m_fading.push_back(it->second);
    }
    m_voices.erase(it);
}

void RecordingOutput::setPaused(VoiceId id, bool paused) {
    if (auto it = m_voices.find(id); it != m_voices.end()) it->second.paused = paused;
}

void RecordingOutput::setGain(VoiceId id, float gain) {
    if (auto it = m_voices.find(id); it != m_voices.end()) it->second.gain = gain;
}

void RecordingOutput::poll() {
    // The fraction of a frame is carried over, so rounding never adds up: at 100.5 frames a poll,
    // 100 are rendered, then 101.
    m_owed += m_framesPerPoll;
    int frames = int(std::floor(m_owed));
    m_owed -= frames;
    render(frames);
}

void RecordingOutput::render(int frames) {
    std::vector<float> mix(std::size_t(2 * frames), 0.0f), voice(std::size_t(frames), 0.0f);
    auto play = [&](Voice& v) {
        if (v.paused || !v.clip) return;
        const std::vector<float>& s = v.clip->samples;
        for (std::size_t f = 0; f < std::size_t(frames); ++f) {
            if (v.at >= s.size()) {
                // The empty check also stops a looping clip that failed to load, which would
                // otherwise be read at index 0.
                if (!v.loop || s.empty()) return;
                v.at = 0;
            }
            float g = v.gain;
            // Rises from 0 on the first frame to just under 1 on the last; fadeIn is nonzero
            // whenever fadeInLeft is.
            if (v.fadeInLeft > 0) g *= 1.0f - float(v.fadeInLeft--) / float(v.fadeIn);
            // Negative means the voice was not halted. The count falls to 0, which ends the sound
            // even in a loop.
            if (v.fadeOutLeft >= 0) {
                if (v.fadeOutLeft == 0) return;
                g *= float(v.fadeOutLeft--) / float(kStopFadeFrames);
            }
            float x = s[v.at++] * g;
            mix[2 * f] += x;
            mix[2 * f + 1] += x;
            if (v.voice) voice[f] += x;
        }
    };
    // While all is paused the voices keep their places, but silence is still written, so the
    // recording keeps pace with the polls.
    if (!m_allPaused) {
        for (auto& [id, v] : m_voices)
            play(v);
        for (Voice& v : m_fading)
            play(v);
        // Drops voices whose fade is done, or whose one-shot clip ran out before the fade did.
        std::erase_if(m_fading, [](const Voice& v) {
            return v.fadeOutLeft == 0 || !v.clip || (!v.loop && v.at >= v.clip->samples.size());
        });
    }
    m_limiter.process(mix.data(), frames);
    // The voice as loud as it is in the mix (the make-up gain on, no limiting).
    for (float& x : voice)
        x *= m_limiter.inputGain();
    append(m_mix, mix);
    append(m_voice, voice);
    m_frames += std::size_t(frames);
}

} // namespace pk
