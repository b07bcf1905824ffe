#pragma once
// How long a WAV file plays, read from its header (the RIFF "fmt " and "data"
// chunks), so the silent back end can end clips exactly when the mixer would.
// Not a decoder: the samples themselves are left to SDL_mixer.

#include <optional>
#include <string>

namespace pk {

/// Seconds of sound in the PCM or float WAV file at `path`; nullopt when the
/// file is missing, truncated or not a WAV.
std::optional<float> wavLength(const std::string& path);

} // namespace pk
