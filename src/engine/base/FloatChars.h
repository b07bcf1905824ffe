#pragma once
// std::from_chars and std::to_chars for floating point on every build. The browser
// build's standard library has only the integer forms; there text is read by strtod in
// the C locale under from_chars' rules (no leading space or '+', no hex, the value set
// only when it was read and fits), and written as the shortest %g text that reads back.

#include <charconv>

namespace pk {

std::from_chars_result fromChars(const char* first, const char* last, float& value);
std::from_chars_result fromChars(const char* first, const char* last, double& value);
std::to_chars_result toChars(char* first, char* last, float value);

/// The browser build's forms, on every build, so the desktop's tests hold them to the
/// standard ones.
std::from_chars_result fromCharsByStrtod(const char* first, const char* last, float& value);
std::from_chars_result fromCharsByStrtod(const char* first, const char* last, double& value);
std::to_chars_result toCharsBySnprintf(char* first, char* last, float value);

} // namespace pk
