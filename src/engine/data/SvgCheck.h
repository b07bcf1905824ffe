#pragma once
// Whether an SVG picture holds what it should before anything draws it: the
// rasteriser draws a file cut short or a number it cannot read as far as it
// gets, without a word, so a damaged picture would show in part or not at all.

#include <optional>
#include <string>
#include <string_view>

namespace pk {

/// Why `svgText` cannot be drawn as it stands, or nullopt when it can. It must
/// be well-formed XML whose one element is a closed <svg> (a file cut short is
/// not), and every number in its geometry, paint and style must be a plain
/// finite number ("NaN", "1e999" and "1.2.3" are not).
std::optional<std::string> svgDamage(std::string_view svgText);

} // namespace pk
