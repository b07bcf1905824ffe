#pragma once
// The sound report's look at the English voice lines as a child hears them:
// each line's pitch (where it starts, ends and peaks) against the tune asked of
// it, and, with a speech recogniser, whether every line is told from the others.

#include "Intonation.h"
#include "Misses.h"
#include "Recognise.h"
#include "Wav.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pk::report {

struct VoiceClip {
    std::string name;    ///< "tts4"
    std::string text;    ///< "Super!"
    std::string speaker; ///< "festival", "espeak-ng" or "melody" (gen-sounds' .spoken)
    gen::Intonation tune = gen::Intonation::Plain;
    const gen::Samples* wav = nullptr;
};

/// Prints every spoken line's pitch figures; a line festival spoke must move as
/// its tune says (espeak-ng's lines keep espeak-ng's own tune).
void checkTunes(const std::vector<VoiceClip>& lines, Misses& misses);

/// Prints what the recogniser heard of each spoken line; every one must be
/// picked out as itself among all the lines.
void checkHearing(const std::vector<VoiceClip>& lines, const Recogniser& r,
                  const std::filesystem::path& scratch, Misses& misses);

} // namespace pk::report
