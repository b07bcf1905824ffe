#pragma once
// The tune of a spoken line: how its pitch moves from the first sound to the
// last (rising, falling, or jumping up with excitement), laid onto the voice's
// own speech by moving its pitch periods (pitch-synchronous overlap-add), so the
// mouth shapes, and with them the words, stay as the voice made them.

#include <vector>

namespace pk::gen {

enum class Intonation {
    Plain,   ///< the voice's own tune
    Rising,  ///< ends well above where it started: "Super?!"
    Falling, ///< starts high and settles: a warm "Well done."
    Excited, ///< jumps up in the middle and comes back: "Won-der-ful!"
};
const char* intonationName(Intonation i);

/// The pitch change (cents) the tune asks for at `along` (0..1) through the line.
float tuneCents(Intonation i, float along);

/// The speech with its pitch moved along the tune; the same length, unvoiced
/// sounds untouched.
std::vector<float> intone(const std::vector<float>& speech, int rate, Intonation tune);

} // namespace pk::gen
