#pragma once
// Where the generated sound clips live (<folder>/<clip>.wav) and how long each
// one is. The build writes them to build/<preset>/sounds/, next to the game;
// PK_SOUNDS_DIR points the game elsewhere. Not a loader: the mixer loads.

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
    std::string pathOf(const std::string& clip) const;
    /// Seconds of the clip from its WAV header (read once); nullopt when it is
    /// missing or damaged.
    std::optional<float> length(const std::string& clip) const;
    /// Why the clip's file cannot be played although it is there (its header
    /// does not hold), or nullopt: a missing or playable clip has none.
    std::optional<std::string> damage(const std::string& clip) const;

private:
    const WavFacts* facts(const std::string& clip) const;

    std::string m_dir;
    mutable std::map<std::string, WavFacts, std::less<>> m_facts;
};

} // namespace pk
