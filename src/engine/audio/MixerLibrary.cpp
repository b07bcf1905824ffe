/*
 * Fills a table of SDL_mixer function pointers, either by looking each up in a library loaded at
 * run time or by taking the linked functions' addresses. PK_MIXER_FUNCTIONS drives both, so a
 * function added to that list is filled in either way.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

namespace pk {

std::shared_ptr<const MixerLibrary> MixerLibrary::load(std::string& error) {
    auto lib = std::make_shared<MixerLibrary>();
#ifdef PK_MIXER_AT_RUN_TIME
    // Never unloaded: its libraries register clean-ups of their own that run
    // when the game exits.
    void* so = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!so) {
        error = std::string("no sound library: ") + SDL_GetError();
        return nullptr;
    }
// The first missing function returns null for the whole table, so callers never get a partly
// filled one.
#define PK_MIXER_LOOKUP(name)                                                                      \
    lib->name = reinterpret_cast<decltype(&Mix_##name)>(SDL_LoadFunction(so, "Mix_" #name));       \
    if (!lib->name) {                                                                              \
        error = "the sound library has no Mix_" #name;                                             \
        return nullptr;                                                                            \
    }
    PK_MIXER_FUNCTIONS(PK_MIXER_LOOKUP)
#undef PK_MIXER_LOOKUP
#else
    (void)error;
#define PK_MIXER_LINKED(name) lib->name = &Mix_##name;
    PK_MIXER_FUNCTIONS(PK_MIXER_LINKED)
#undef PK_MIXER_LINKED
#endif
    return lib;
}

} // namespace pk
