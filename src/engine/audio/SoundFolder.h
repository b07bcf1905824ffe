#pragma once
// Where the generated sound clips live (<folder>/<clip>.wav, or <clip>.ogg in a
// folder packed for a page) and how long each one is. The build writes them to
// build/<preset>/sounds/, next to the game; PK_SOUNDS_DIR points the game
// elsewhere. Not a loader: the mixer loads.

#include "engine/audio/WavLength.h"

#include <map>
#include <optional>
#include <string>

namespace pk {

class SoundFolder {
public:
    explicit SoundFolder(std::string dir);

    /// $PK_SOUNDS_DIR when set; else sounds/ next to the program, else the folder
    /// this build generated (found even when the program runs from elsewhere).
    static std::string defaultDir();

    const std::string& dir() const { return m_dir; }
    /// The clip's .ogg file when the folder has one, else its .wav (found once per clip).
    std::string pathOf(const std::string& clip) const;
    /// Seconds of the clip from its file's header (read once); nullopt when it
    /// is missing or damaged.
    std::optional<float> length(const std::string& clip) const;
    /// Why the clip's file cannot be played although it is there (its header
    /// does not hold), or nullopt: a missing or playable clip has none.
    std::optional<std::string> damage(const std::string& clip) const;

private:
    const WavFacts* facts(const std::string& clip) const;

    std::string m_dir;
    mutable std::map<std::string, WavFacts, std::less<>> m_facts;
    mutable std::map<std::string, std::string, std::less<>> m_paths;
};

} // namespace pk
