#pragma once
// How long a WAV file plays, read from its header (the RIFF "fmt " and "data"
// chunks), so the silent back end can end clips exactly when the mixer would,
// and whether that header holds: a file whose sizes, rate or sample bits are
// not what a WAV can be is refused before the mixer meets it. Not a decoder:
// the samples themselves are left to SDL_mixer.

#include <optional>
#include <string>

namespace pk {

struct WavFacts {
    bool found = false;           ///< the file could be opened
    std::optional<float> seconds; ///< set when the file holds
    std::string damage;           ///< why it does not, when found and it does not
};

/// What the header of the WAV file at `path` says, checked.
WavFacts readWav(const std::string& path);

/// Seconds of sound in the PCM or float WAV file at `path`; nullopt when the
/// file is missing or damaged.
std::optional<float> wavLength(const std::string& path);

} // namespace pk
