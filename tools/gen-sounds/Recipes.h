#pragma once
// What each generated clip sounds like, by the name the scenes give its sound
// object. One table: the name, whether it loops, how it is made.

#include "Intonation.h"
#include "Synth.h"

#include <string>
#include <vector>

namespace pk::gen {

struct Recipe {
    std::string name;
    bool loop = false; ///< made so that its end runs into its start
    Buffer (*make)();
};

struct VoiceLine {
    std::string name;
    std::string text; ///< the words the voice speaks
    /// The same words with '|' where the voice takes a breath; empty: none.
    std::string phrased = {};
    int wordsPerMinute = 140; ///< the pace asked of the voice
    /// How its pitch moves (festival's voice; espeak-ng keeps its own tune).
    Intonation tune = Intonation::Plain;
};

/// Every clip but the voice lines, in a fixed order.
const std::vector<Recipe>& recipes();
const std::vector<VoiceLine>& voiceLines();
/// The short tune that stands in for voice line number `index` without espeak-ng.
Buffer melodyFor(std::size_t index);

} // namespace pk::gen
