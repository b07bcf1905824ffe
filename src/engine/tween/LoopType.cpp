/*
 * Matches loop names in lower case and positions by exact value.
 */
#include "engine/tween/LoopType.h"

#include <cctype>
#include <string>

namespace pk {

std::optional<LoopType> loopByName(std::string_view name) {
    std::string lower;
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "loop") return LoopType::Loop;
    if (lower == "pingpong") return LoopType::PingPong;
    if (lower == "none") return LoopType::None;
    return std::nullopt;
}

LoopType loopByPosition(float position) {
    // Exact comparison, so 1.5 matches neither test and falls through to None, as 0 and -1 do.
    if (position == 1) return LoopType::Loop;
    if (position == 2) return LoopType::PingPong;
    return LoopType::None;
}

} // namespace pk
