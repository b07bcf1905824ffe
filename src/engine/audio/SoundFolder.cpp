/*
 * Turns a clip name into a file path and the facts in that file's header, without decoding
 * samples. length and damage both go through facts, which reads a file on the first request and
 * keeps the answer, failures included; pathOf keeps its choice the same way. Neither map is ever
 * cleared here, so a file added or replaced after its clip was first asked for goes unnoticed.
 * These const methods fill the maps without a lock.
 */
#include "engine/audio/SoundFolder.h"

#include "engine/audio/OggLength.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace pk {

SoundFolder::SoundFolder(std::string dir) : m_dir(std::move(dir)) {}

std::string SoundFolder::defaultDir() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("PK_SOUNDS_DIR"); env && *env) return env;
    std::string nextToProgram = "sounds";
    // SDL hands over a string the caller frees, ending in a separator, so "sounds" is appended
    // directly; on null the relative "sounds" stays.
    if (char* base = SDL_GetBasePath()) {
        nextToProgram = std::string(base) + "sounds";
        SDL_free(base);
    }
    std::error_code ec;
    if (fs::is_directory(nextToProgram, ec)) return nextToProgram;
#ifdef PK_BUILD_SOUNDS_DIR
    if (fs::is_directory(PK_BUILD_SOUNDS_DIR, ec)) return PK_BUILD_SOUNDS_DIR;
#endif
    return nextToProgram;
}

std::string SoundFolder::pathOf(const std::string& clip) const {
    // A folder packed for a page or a phone holds Ogg Vorbis clips, a sixth of WAV's size.
    auto it = m_paths.find(clip);
    if (it != m_paths.end()) return it->second;
    std::string path = m_dir + "/" + clip + ".ogg";
    std::error_code ec;
    // The .wav is not checked for: a clip with neither file gets the .wav path, and facts then
    // finds it missing.
    if (!std::filesystem::is_regular_file(path, ec)) path = m_dir + "/" + clip + ".wav";
    return m_paths.emplace(clip, std::move(path)).first->second;
}

const WavFacts* SoundFolder::facts(const std::string& clip) const {
    // A clip is a plain name: scene data must not reach files outside the folder.
    if (clip.empty() || clip.find_first_of("/\\") != std::string::npos) return nullptr;
    auto it = m_facts.find(clip);
    if (it == m_facts.end()) {
        const std::string path = pathOf(clip);
        WavFacts facts;
        if (path.ends_with(".ogg")) {
            std::error_code ec;
            facts.found = std::filesystem::is_regular_file(path, ec);
            facts.seconds = oggLength(path);
            if (facts.found && !facts.seconds) facts.damage = "not an Ogg Vorbis file it can read";
        } else {
            facts = readWav(path);
        }
        it = m_facts.emplace(clip, std::move(facts)).first;
    }
    // Map nodes stay put when others are inserted, so the pointer holds as long as this object.
    return &it->second;
}

std::optional<float> SoundFolder::length(const std::string& clip) const {
    const WavFacts* f = facts(clip);
    return f ? f->seconds : std::nullopt;
}

std::optional<std::string> SoundFolder::damage(const std::string& clip) const {
    const WavFacts* f = facts(clip);
    if (!f || !f->found || f->damage.empty()) return std::nullopt;
    return f->damage;
}

} // namespace pk
