/*
 * Converts floats to and from text, choosing at compile time between the standard functions and
 * substitutes built on strtod, strtof and snprintf. Under Emscripten the public calls go to the
 * substitutes; elsewhere they go to std. Both substitute readers share one template that screens
 * the input, parses a copy and maps the stopping point back to the caller's range.
 */
#include "engine/base/FloatChars.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace pk {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

template <class T, class Parse>
std::from_chars_result readWith(const char* first, const char* last, T& value, Parse parse) {
    const std::from_chars_result invalid{first, std::errc::invalid_argument};
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // strtod would skip spaces and take a '+' or a hexadecimal number; from_chars does not.
    if (p == last ||
        !(isDigit(*p) || *p == '.' || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N'))
        return invalid;
    // The caller's range needn't end in a null, which strtod needs, so a terminated copy is
    // parsed.
    std::string text(first, last);
    // For "-0x1F" the copy shrinks to "-0": the result is minus zero and the stop lies at the 'x'.
    if (p + 1 != last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        text.resize(static_cast<std::size_t>(p + 1 - first)); // reads the 0 only
    // Cleared first because the parser sets errno on a range error but doesn't reset it on
    // success.
    errno = 0;
    char* end = nullptr;
    const T v = parse(text.c_str(), &end);
    if (end == text.c_str()) return invalid;
    const char* stop = first + (end - text.c_str());
    // Out of range still reports where the number ended, but leaves value untouched.
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = v;
    return {stop, std::errc()};
}

} // namespace

std::from_chars_result fromCharsByStrtod(const char* first, const char* last, float& value) {
    return readWith(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}

std::from_chars_result fromCharsByStrtod(const char* first, const char* last, double& value) {
    return readWith(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}

// Tries 1 to 9 significant digits and stops at the first text that reads back equal; 0.1f stops at
// one. Nine digits are enough for any finite float, and a NaN, which never compares equal, ends
// there too. The output gets no terminating null.
std::to_chars_result toCharsBySnprintf(char* first, char* last, float value) {
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (digits == 9 || std::strtof(text, nullptr) == value) break;
    }
    const std::string_view out(text);
    if (out.size() > static_cast<std::size_t>(last - first))
        return {last, std::errc::value_too_large};
    return {std::copy(out.begin(), out.end(), first), std::errc()};
}

#ifdef __EMSCRIPTEN__
std::from_chars_result fromChars(const char* first, const char* last, float& value) {
    return fromCharsByStrtod(first, last, value);
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    return fromCharsByStrtod(first, last, value);
}

std::to_chars_result toChars(char* first, char* last, float value) {
    return toCharsBySnprintf(first, last, value);
}
#else
std::from_chars_result fromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

std::to_chars_result toChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}
#endif

} // namespace pk
