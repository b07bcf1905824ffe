#pragma once
// The steps the drop rules already name whose methods are still to be written:
// the kitchen's cutting and sauce. The start-up step check lets exactly these
// through; a test fails as soon as one of them exists, so strike its line when
// the step lands and the list empties with the kitchen's second half.

#include <array>
#include <string_view>

namespace pk {

/// `method` of the script type `type`.
struct StepName {
    std::string_view type;
    std::string_view method;
};

/// Lower the count with each line struck; the last one leaves `std::array<StepName, 0>`.
inline constexpr std::array<StepName, 13> kStepsNotYetBuilt{{
    // Cutting: the vegetables to the board, the knife through each, the pieces to their marks.
    {"CreatingElements", "Tomato"},
    {"CreatingElements", "Onion"},
    {"CreatingElements", "Capsicum"},
    {"CreatingElements", "TomatoCutting"},
    {"CreatingElements", "OnionCutting"},
    {"CreatingElements", "CapsicumCutting"},
    {"CreatingElements", "TCP"},
    {"CreatingElements", "OCP"},
    {"CreatingElements", "CCP"},
    // Sauce: spices and lid to the pan, the pan to the mixer bowl, the bowl to its mark.
    {"CreatingElements", "Spices"},
    {"CreatingElements", "PanLid"},
    {"CreatingElements", "Pan"},
    {"CreatingElements", "MixerBowl"},
}};

} // namespace pk
