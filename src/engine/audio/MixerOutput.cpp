#include "engine/audio/MixerOutput.h"

#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SampleConversions.h"

#include "engine/platform/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace pk {
namespace {

constexpr int kFirstChannels = 16;

int volumeOf(float gain) {
    return int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

#if defined(__linux__) && !defined(__ANDROID__)
void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// ALSA's library reports each device it fails to probe on stderr itself, in
// lines of its own, before SDL tells us; our one "playing without sound" line
// says what happened. Its error handler is the library's own switch for that,
// looked up at run time: the game does not link ALSA, SDL loads it.
void quietAlsa() {
#if defined(__linux__) && !defined(__ANDROID__)
    static const bool done = [] {
        void* alsa = SDL_LoadObject("libasound.so.2"); // kept: the handler stays set
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        auto set =
            reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
        if (set) set(&ignoreAlsa);
        return set != nullptr;
    }();
    (void)done;
#endif
}

} // namespace

void MixerOutput::ChunkFree::operator()(Mix_Chunk* c) const {
    mix->FreeChunk(c);
}

std::unique_ptr<MixerOutput> MixerOutput::open(std::string& error) {
    // Before the device's threads exist and before any clip loads.
    chooseSampleConversions();
    bool ownsAudio = false;
    quietAlsa();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("no audio: ") + SDL_GetError();
            return nullptr;
        }
        ownsAudio = true;
    }
    std::shared_ptr<const MixerLibrary> mix = MixerLibrary::load(error);
    if (!mix) {
        if (ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // 1024 frames keep the delay of a tap sound short on phones and desktops.
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        if (ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    mix->QuerySpec(&rate, &format, &channels);
    int bytesPerFrame = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    auto out =
        std::make_unique<MixerOutput>(Opened{}, std::move(mix), rate, bytesPerFrame, ownsAudio);
    out->reserve(kFirstChannels);
    return out;
}

MixerOutput::MixerOutput(Opened, std::shared_ptr<const MixerLibrary> mix, int rate,
                         int bytesPerFrame, bool ownsAudio)
    : m_mix(std::move(mix)), m_rate(rate), m_bytesPerFrame(std::max(1, bytesPerFrame)),
      m_ownsAudio(ownsAudio) {}

MixerOutput::~MixerOutput() {
    // The app may have shut SDL down before the engine (and this) goes: then
    // the device is gone and only the memory is left to free.
    bool open = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    // Halting first: the mixer thread must be done with every chunk before it is freed.
    if (open) m_mix->HaltChannel(-1);
    m_fading.clear();
    m_voices.clear();
    m_clips.clear();
    if (!open) return;
    m_mix->CloseAudio();
    if (m_ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::load(const std::string& path) {
    auto it = m_clips.find(path);
    if (it == m_clips.end()) {
        Chunk c(m_mix->LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1), ChunkFree{m_mix.get()});
        if (!c) log::warn("cannot load sound " + path + ": " + SDL_GetError());
        it = m_clips.emplace(path, std::move(c)).first;
    }
    return it->second.get();
}

bool MixerOutput::owns(VoiceId id, const Voice& v) const {
    if (v.channel < 0) return false;
    auto it = m_channelOwner.find(v.channel);
    return it != m_channelOwner.end() && it->second == id;
}

int MixerOutput::freeChannel() {
    int channel = m_mix->GroupAvailable(-1);
    if (channel < 0) {
        // Every channel busy (more sources than the scene had at its start).
        reserve(m_channels + kFirstChannels);
        channel = m_mix->GroupAvailable(-1);
    }
    return channel;
}

int MixerOutput::playOn(Voice& v, VoiceId id, Mix_Chunk* chunk, int loops, int fadeInMs) {
    int channel = v.channel >= 0 && owns(id, v) ? v.channel : freeChannel();
    if (channel < 0) return -1;
    // A fade-in rises to the channel's volume, and a volume set after it would
    // skip the fade: the volume goes first.
    m_mix->Volume(channel, v.volume);
    channel = fadeInMs > 0 ? m_mix->FadeInChannelTimed(channel, chunk, loops, fadeInMs, -1)
                           : m_mix->PlayChannelTimed(channel, chunk, loops, -1);
    if (channel < 0) return -1;
    // A channel that finished on its own may have been handed over: its old
    // voice must not halt the new one later.
    if (auto it = m_channelOwner.find(channel); it != m_channelOwner.end() && it->second != id)
        if (auto old = m_voices.find(it->second); old != m_voices.end()) old->second.channel = -1;
    m_channelOwner[channel] = id;
    return channel;
}

void MixerOutput::start(VoiceId id, const std::string& path, float from, bool loop, float gain) {
    halt(id);
    Mix_Chunk* whole = load(path);
    if (!whole) return;
    Voice v;
    v.whole = whole;
    v.volume = volumeOf(gain);
    Mix_Chunk* chunk = whole;
    int loops = loop ? -1 : 0;
    Uint32 offset = Uint32(std::max(0.0f, from) * float(m_rate)) * Uint32(m_bytesPerFrame);
    if (offset > 0) {
        if (offset >= whole->alen) {
            if (!loop) return;
            offset = 0;
        } else {
            // A chunk that borrows the clip's samples from the position on; the clip
            // owns them, so the borrowed chunk frees only itself.
            v.tail = Chunk(m_mix->QuickLoad_RAW(whole->abuf + offset, whole->alen - offset),
                           ChunkFree{m_mix.get()});
            if (v.tail) {
                chunk = v.tail.get();
                loops = 0;
                v.loopAfterTail = loop;
            }
        }
    }
    // A one-shot from its start begins at silence by itself; a loop's first
    // sample and a clip's middle need not.
    int fadeIn = loop || offset > 0 ? kLoopFadeInMs : 0;
    v.channel = playOn(v, id, chunk, loops, fadeIn);
    if (v.channel < 0) {
        log::warn("cannot play sound " + path + ": " + SDL_GetError());
        return;
    }
    if (m_allPaused) m_mix->Pause(v.channel);
    m_voices[id] = std::move(v);
}

void MixerOutput::halt(VoiceId id) {
    auto it = m_voices.find(id);
    if (it == m_voices.end()) return;
    if (owns(id, it->second)) {
        fadeOut(it->second);
        m_channelOwner.erase(it->second.channel);
    }
    m_voices.erase(it); // a tail chunk still fading was handed to m_fading
}

void MixerOutput::fadeOut(Voice& v) {
    // A paused or silent channel has nothing to fade (and a paused fade would
    // never end); neither has one that already finished.
    bool silent = v.paused || m_allPaused || v.volume == 0 || m_mix->Paused(v.channel);
    if (silent || m_mix->FadeOutChannel(v.channel, kStopFadeMs) == 0) {
        m_mix->HaltChannel(v.channel);
        return;
    }
    // The channel still reads the borrowed samples until the fade ends.
    if (v.tail) m_fading.push_back(Fading{v.channel, std::move(v.tail)});
}

void MixerOutput::setPaused(VoiceId id, bool paused) {
    auto it = m_voices.find(id);
    if (it == m_voices.end()) return;
    it->second.paused = paused;
    if (!owns(id, it->second) || m_allPaused) return;
    if (paused)
        m_mix->Pause(it->second.channel);
    else
        m_mix->Resume(it->second.channel);
}

void MixerOutput::setGain(VoiceId id, float gain) {
    auto it = m_voices.find(id);
    if (it == m_voices.end()) return;
    it->second.volume = volumeOf(gain);
    if (owns(id, it->second)) m_mix->Volume(it->second.channel, it->second.volume);
}

void MixerOutput::setAllPaused(bool paused) {
    m_allPaused = paused;
    if (paused) {
        m_mix->Pause(-1);
        return;
    }
    for (auto& [id, v] : m_voices)
        if (!v.paused && owns(id, v)) m_mix->Resume(v.channel);
}

void MixerOutput::reserve(int voices) {
    if (voices <= m_channels) return;
    m_channels = m_mix->AllocateChannels(voices);
}

void MixerOutput::poll() {
    std::erase_if(m_fading, [this](const Fading& f) {
        return !m_mix->Playing(f.channel) || m_mix->GetChunk(f.channel) != f.tail.get();
    });
    // A loop started part-way plays its tail once, then the whole clip for ever.
    for (auto& [id, v] : m_voices) {
        if (!v.loopAfterTail || (owns(id, v) && m_mix->Playing(v.channel))) continue;
        v.loopAfterTail = false;
        v.channel = playOn(v, id, v.whole, -1); // runs straight on: no fade
        v.tail.reset();
        if (v.channel < 0) continue;
        if (m_allPaused || v.paused) m_mix->Pause(v.channel);
    }
}

int MixerOutput::channelsPlaying() const {
    int n = 0;
    for (const auto& [channel, id] : m_channelOwner)
        if (m_mix->Playing(channel)) ++n;
    return n;
}

} // namespace pk
