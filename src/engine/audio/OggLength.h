#pragma once
// How long an Ogg Vorbis file plays, read from its pages (the rate in the first
// page's identification header, the sample count in the last page's granule
// position), as WavLength does for WAV. Not a decoder: SDL_mixer decodes.

#include <optional>
#include <string>

namespace pk {

/// Seconds of sound in the Ogg Vorbis file at `path`; nullopt when the file is
/// missing, cut short or not Vorbis in Ogg.
std::optional<float> oggLength(const std::string& path);

} // namespace pk
