#include "engine/audio/SoundFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace pk {

SoundFolder::SoundFolder(std::string dir) : m_dir(std::move(dir)) {}

std::string SoundFolder::defaultDir() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("PK_SOUNDS_DIR"); env && *env) return env;
    std::string nextToProgram = "sounds";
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
    return m_dir + "/" + clip + ".wav";
}

const WavFacts* SoundFolder::facts(const std::string& clip) const {
    // A clip is a plain name: scene data must not reach files outside the folder.
    if (clip.empty() || clip.find_first_of("/\\") != std::string::npos) return nullptr;
    auto it = m_facts.find(clip);
    if (it == m_facts.end()) it = m_facts.emplace(clip, readWav(pathOf(clip))).first;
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
