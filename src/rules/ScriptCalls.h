#pragma once
// The calls one scene script makes on another by name, across objects: the
// station hands the fed pizza to the restaurant, the restaurant stops the bake.
// Named here, beside the drop rules, so the start-up check resolves them too.

#include <array>
#include <string_view>

namespace pk {

/// `method` of the `type` script on the object named `holder`.
struct ScriptCall {
    std::string_view holder;
    std::string_view type;
    std::string_view method;
};

/// The pizza is at the customer's mouth: the restaurant plays the meal.
inline constexpr ScriptCall kPlayEatingAnimation{"ServingScene", "ServingScript",
                                                 "PlayEatingAnimation"};
/// The customer left in a huff: the station's bake, if one runs, stops.
inline constexpr ScriptCall kStopBaking{"PreppingPizza", "PreppingPizza", "StopBaking"};

inline constexpr std::array kScriptCalls{kPlayEatingAnimation, kStopBaking};

} // namespace pk
