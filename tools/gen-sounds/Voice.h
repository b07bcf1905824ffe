#pragma once
// Who speaks a voice line at build time: festival's HTS voice (warm, clear, the
// one children understand best) for English where it is installed, espeak-ng
// for English without it and for every other language, and a little melody on
// a machine with neither. Each speaker's file comes back trimmed to its words.

#include "Recipes.h"
#include "Wav.h"

#include <filesystem>
#include <optional>
#include <string>

namespace pk::gen {

enum class Speaker { Festival, Espeak, Melody };
/// The name the build log and the sound report use ("festival", "espeak-ng", "melody").
const char* speakerName(Speaker s);

/// The voice festival speaks English in (Debian's festvox-us-slt-hts).
constexpr const char* kFestivalVoice = "cmu_us_slt_arctic_hts";

/// Festival's HTS voice through `text2wave`, at the line's pace, with its tune;
/// nullopt when festival or its voice is missing or fails.
std::optional<Samples> festivalLine(const std::string& text2wave, const VoiceLine& line,
                                    const std::filesystem::path& scratch);

/// espeak-ng with `voice` ("en-us+f3"); nullopt when it fails.
std::optional<Samples> espeakLine(const std::string& espeak, const VoiceLine& line,
                                  const std::filesystem::path& scratch,
                                  const std::string& voice = "en-us+f3");

} // namespace pk::gen
