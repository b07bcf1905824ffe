#pragma once
// The order in which the kitchen's tools and ingredients slide onto the table
// after the child says yes, where each one comes to rest and how long the next
// waits. A table only; MoveInObjects in CreatingElements plays it.

#include <array>
#include <string_view>

namespace pk {

struct KitchenArrival {
    std::string_view object;
    float x, y;      ///< local resting place, world units
    float waitAfter; ///< seconds of game time before the next object starts
};

/// Seconds of game time before the first object moves.
inline constexpr float kArrivalFirstWait = 1.0f;
/// Every arrival is a 0.6 s easeOutExpo move.
inline constexpr float kArrivalMoveTime = 0.6f;

/// The last row's move is the only one with a completion call (SoundsOnObjectArrived).
inline constexpr std::array<KitchenArrival, 22> kKitchenArrivals{{
    {"board", -0.924f, -1.7f, 0.3f},       {"kittyMould", 0.413f, -1.75f, 0.3f},
    {"cuttingBoard", 2.33f, -1.25f, 0.3f}, {"mixer", -4.085f, -0.8f, 0.3f},
    {"capsicum", 4.374f, 0.6f, 0.15f},     {"onion", 3.711f, 0.2f, 0.15f},
    {"tomato", 4.369f, 0.0f, 0.15f},       {"closeOven", -4.23f, 0.99f, 0.3f},
    {"pan", 3.137f, 2.598f, 0.3f},         {"tableNapkin", -1.6f, 0.7f, 0.3f},
    {"yeast", -1.333f, 2.586f, 0.3f},      {"waterJug", -0.944f, 2.089f, 0.3f},
    {"panLid", 0.202f, 2.131f, 0.3f},      {"mixerBowl", -0.165f, 2.727f, 0.3f},
    {"doughBowl", -1.94f, 1.99f, 0.3f},    {"bowlNapkin", -1.92f, 2.1f, 0.3f},
    {"oil", -2.587f, 1.879f, 0.15f},       {"salt", -2.255f, 1.615f, 0.15f},
    {"flour", -3.2f, 1.9f, 0.3f},          {"spice1", 1.392f, 2.515f, 0.15f},
    {"spice2", 1.623f, 2.61f, 0.15f},      {"spice3", 1.842f, 2.713f, 0.33f},
}};

} // namespace pk
