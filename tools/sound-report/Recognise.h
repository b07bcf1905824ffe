#pragma once
// How well a listener understands the voice lines, as a speech recogniser
// (Debian's pocketsphinx with its US English model) hears them: which line it
// picks when it must choose among the game's lines, and the words it hears
// when it may hear anything. A clip it cannot place is a line a child may not
// understand either.

#include "Wav.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pk::report {

struct Recogniser {
    std::string program;         ///< pocketsphinx_continuous
    std::filesystem::path model; ///< the folder with en-us/, cmudict-en-us.dict, en-us.lm.bin
};

struct Heard {
    std::string choice; ///< the line picked among the choices, "" for none
    std::string words;  ///< what it hears with the whole language to choose from
};

/// The words a recogniser compares: lower case, letters, digits and apostrophes.
std::string plainWords(const std::string& text);

/// Share (0..1) of `said`'s words heard in `heard`, as one minus the word error rate.
float wordsRight(const std::string& said, const std::string& heard);

/// Both hearings of one clip; nullopt when the recogniser cannot be run.
std::optional<Heard> hear(const Recogniser& r, const gen::Samples& clip,
                          const std::vector<std::string>& choices,
                          const std::filesystem::path& scratch);

} // namespace pk::report
