#pragma once
// The station's next useful tap while the vegetables are being put on: the icon
// of the first vegetable the recipe still lacks (then the pizza, where it lands),
// the pizza once that vegetable is chosen, or the reset button when a vegetable
// lies there the recipe does not want. Read by the idle hint; the station's own
// per-frame check keeps the flags it reads.

#include "core/GameManager.h"

#include <string>

namespace pk {

struct ToppingTap {
    std::string awake; ///< the button that is enabled only while this tap is of use
    std::string from;  ///< the object to tap first
    std::string to;    ///< where the finger goes on to ("" for a tap alone)
};

/// Nothing ("" from) when the pizza already matches its recipe or the flavour has none.
ToppingTap nextToppingTap(const GameManager& game);

} // namespace pk
