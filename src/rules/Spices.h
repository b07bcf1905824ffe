#pragma once
// The three spice shakers in the order they are offered: where each goes back
// to on the shelf, its order there and what is offered after it. A table only;
// CreatingElements plays it.

#include <string_view>

namespace pk {

// The three shakers in the order they are offered; each differs only here.
struct Spice {
    const char* name; // also names its hint (+ "Ind") and its particles (+ "_p")
    float homeX, homeY;
    int order;        // its sorting order back on the shelf
    const char* next; // offered after it
};
inline constexpr Spice kSpices[] = {
    {"spice1", 1.392f, 2.515f, 10, "spice2"},
    {"spice2", 1.623f, 2.61f, 9, "spice3"},
    {"spice3", 1.85f, 2.713f, 8, "panLid"},
};

/// The row of `name`; std::logic_error for a name no row has.
const Spice& spiceNamed(std::string_view name);

} // namespace pk
