#pragma once
// How the kitchen's dough is shared out and cut: what the dough left in the bowl
// does after each pouring, and what each of the three moulds cuts, sounds and
// brings next. Tables only; CreatingElements plays them.

#include <string>
#include <string_view>

namespace pk {

// What the dough left in the bowl does after each pass: it shrinks, and from
// the second pass on it settles lower as the bowl empties.
struct LeftInBowl {
    const char* doughType;
    bool moves;
    float x, y, scale;
};
inline constexpr LeftInBowl kLeftInBowl[] = {
    {"circular", false, 0, 0, 0.85f},
    {"kitty", true, 0, 0, 0.7f},
    {"heart", true, 0, -0.03f, 0.55f},
    {"star", true, 0, -0.05f, 0.4f},
};

/// The row of `doughType`; std::logic_error when no dough is being shaped.
const LeftInBowl& leftInBowl(const std::string& doughType);

// The three moulds in the order they cut; each differs from the others only here.
struct MouldPass {
    const char* mould;     // also names its hint (+ "Ind"), dough and cut piece
    const char* dough;     // the shaped dough left on the board
    const char* piece;     // the cut-away rest of the flat dough
    float waitAfterDough;  // seconds after the dough slides away
    const char* sound;     // then this sound...
    float waitAfterSound;  // ...and this wait
    const char* nextMould; // scaled in for the next pass; nullptr after the last
    float pieceX;          // where the cut piece is put back, under the dough
    const char* nextType;  // the dough shaped next; nullptr: the dough is finished
};
// clang-format off
inline constexpr MouldPass kMouldPasses[] = {
    // mould        dough         cut piece             wait  sound       wait  next mould    x      next dough
    {"kittyMould", "kittyDough", "kittyDoughCutPiece", 0.5f, "appear_s", 0.5f, "heartMould", 0,     "heart"},
    {"heartMould", "heartDough", "heartDoughCutPiece", 1,    "appear_s", 0.5f, "starMould",  0,     "star"},
    {"starMould",  "starDough",  "starDoughCutPiece",  1,    "oldSwish", 0.2f, nullptr,      0.05f, nullptr},
};
// clang-format on

/// The row of `mould`; std::logic_error for a name no row has.
const MouldPass& mouldPass(std::string_view mould);

} // namespace pk
