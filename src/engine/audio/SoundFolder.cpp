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
#ifdef __ANDROID__
    return "sounds"; // among the app's packed assets, beside the data folder
#endif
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

void SoundFolder::setLanguage(const std::string& code) {
    const bool plain = !code.empty() && code.size() <= 8 &&
                       code.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == std::string::npos;
    m_language = plain ? code : std::string();
}

std::string SoundFolder::pathOf(const std::string& clip) const {
    auto it = m_paths.find(m_language + "/" + clip);
    if (it != m_paths.end()) return it->second;
    // A folder packed for a page or a phone holds Ogg Vorbis clips, a sixth of WAV's size.
    auto existing = [](const std::string& stem) -> std::string {
        std::error_code ec;
        for (const char* ext : {".ogg", ".wav"})
            if (std::filesystem::is_regular_file(stem + ext, ec)) return stem + ext;
        return {};
    };
    std::string path;
    if (!m_language.empty()) path = existing(m_dir + "/" + m_language + "/" + clip);
    if (path.empty()) path = existing(m_dir + "/" + clip);
    if (path.empty()) path = m_dir + "/" + clip + ".wav";
    return m_paths.emplace(m_language + "/" + clip, std::move(path)).first->second;
}

const WavFacts* SoundFolder::facts(const std::string& clip) const {
    // A clip is a plain name: scene data must not reach files outside the folder.
    if (clip.empty() || clip.find_first_of("/\\") != std::string::npos) return nullptr;
    // By the file found: the same clip in another language is another file.
    const std::string path = pathOf(clip);
    auto it = m_facts.find(path);
    if (it == m_facts.end()) {
        WavFacts facts;
        if (path.ends_with(".ogg")) {
            std::error_code ec;
            facts.found = std::filesystem::is_regular_file(path, ec);
            facts.seconds = oggLength(path);
            if (facts.found && !facts.seconds) facts.damage = "not an Ogg Vorbis file it can read";
        } else {
            facts = readWav(path);
        }
        it = m_facts.emplace(path, std::move(facts)).first;
    }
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
