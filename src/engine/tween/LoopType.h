#pragma once
// How a tween repeats: once, jumping back to its start, or back and forth.
// Scene scripts name it ("pingPong", case ignored) or give its position (0..2).

#include <optional>
#include <string_view>

namespace pk {

enum class LoopType { None, Loop, PingPong };

/// "none", "loop", "pingPong" (case ignored); nothing for any other name.
std::optional<LoopType> loopByName(std::string_view name);
/// 0 none, 1 loop, 2 pingPong; anything else runs once.
LoopType loopByPosition(float position);

} // namespace pk
