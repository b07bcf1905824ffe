#pragma once
// The three vegetables the kitchen cuts, in their order: the names of their
// hints, cut stages, slices and slot groups, and how their slices land.
// Tables only; CreatingElements plays them.

#include <string_view>

namespace pk {

// The three vegetables in the order they are cut; each differs from the others only here.
struct Vegetable {
    const char* name;     // also names its hint (+ "Ind") and cut stages (+ "CutPiece" n)
    const char* bringing; // its sequence onto the board
    const char* chopping; // its chopping sequence
    const char* group;    // its slice group; the slot group is this + "Ind"
    const char* slice;    // its slices are this + 1 .. 6
    bool turnsGroup;      // the slices land turned to `groupTurn`...
    float groupTurn;      // ...degrees, as their slot group lies
    bool flipsSlices;     // the slices land mirrored
    const char* next;     // offered after its slices land; nullptr: the cutting ends
};
inline constexpr Vegetable kVegetables[] = {
    {"tomato", "TomatoAction", "TomatoCuttingAction", "TCP", "tcp", false, 0, false, "onion"},
    {"onion", "OnionAction", "OnionCuttingAction", "OCP", "ocp", true, 81, false, "capsicum"},
    {"capsicum", "CapsicumAction", "CapsicumCuttingAction", "CCP", "ccp", true, 85, true, nullptr},
};

/// The row of `name`; std::logic_error for a name no row has.
const Vegetable& vegetable(std::string_view name);
/// The row whose slice group is `group`; std::logic_error for a name no row has.
const Vegetable& vegetableOfGroup(std::string_view group);

} // namespace pk
