#pragma once
// SDL_mixer's functions, as the mixer output calls them. On the desktop the
// library is loaded when the sound device is first opened, on the sound
// worker, not when the game starts: it brings its codecs and synthesisers
// (twenty-odd libraries) that would otherwise be loaded before the first
// frame. Where the game links SDL_mixer itself (a page, a phone) the table
// simply points at its functions.

#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace pk {

// Each function the output uses; its field in the table has the name without "Mix_".
#define PK_MIXER_FUNCTIONS(X)                                                                      \
    X(OpenAudio)                                                                                   \
    X(CloseAudio)                                                                                  \
    X(QuerySpec)                                                                                   \
    X(AllocateChannels)                                                                            \
    X(LoadWAV_RW)                                                                                  \
    X(QuickLoad_RAW)                                                                               \
    X(FreeChunk)                                                                                   \
    X(GetChunk)                                                                                    \
    X(GroupAvailable)                                                                              \
    X(PlayChannelTimed)                                                                            \
    X(FadeInChannelTimed)                                                                          \
    X(FadeOutChannel)                                                                              \
    X(HaltChannel)                                                                                 \
    X(Pause)                                                                                       \
    X(Paused)                                                                                      \
    X(Resume)                                                                                      \
    X(Playing)                                                                                     \
    X(SetPostMix)                                                                                  \
    X(Volume)

struct MixerLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): `name` is the field's name, not a value
#define PK_MIXER_FIELD(name) decltype(&Mix_##name) name = nullptr;
    PK_MIXER_FUNCTIONS(PK_MIXER_FIELD)
#undef PK_MIXER_FIELD

    /// The table, loading the library first where it is not linked; null with
    /// `error` set when it cannot be had (the game then plays silently).
    static std::shared_ptr<const MixerLibrary> load(std::string& error);
};

} // namespace pk
