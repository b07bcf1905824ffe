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
/// The kitchen's cutting and sauce have landed: every step the rules name is built.
inline constexpr std::array<StepName, 0> kStepsNotYetBuilt{};

} // namespace pk
