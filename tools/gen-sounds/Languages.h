#pragma once
// The voice lines of every language the game speaks, read from its text tables
// (data/lang/<code>.json): the praises, the two guide sentences and the break
// reminder, each with the espeak-ng voice that speaks that language best.

#include "Recipes.h"

#include <string>
#include <vector>

namespace pk::gen {

struct SpokenLanguage {
    std::string code;  ///< "es"; its clips go to <out>/<code>/
    std::string voice; ///< espeak-ng's voice name with its variant
    std::vector<VoiceLine> lines;
};

/// The espeak-ng voice for a language code ("fr" -> "fr-fr+f3").
std::string espeakVoice(const std::string& code);

/// Every language file in `langDir` but English, each with all its lines; throws
/// std::runtime_error naming the file and key when one cannot be read.
std::vector<SpokenLanguage> spokenLanguages(const std::string& langDir);

/// English's lines that voiceLines() does not have (the break reminder), from en.json.
std::vector<VoiceLine> extraEnglishLines(const std::string& langDir);

} // namespace pk::gen
