#pragma once
// White space as XML (and so SVG) defines it: space, tab, line feed, carriage return.
// The picture readers trim attribute values by the same rule the file check uses.

#include <string_view>

namespace pk {

constexpr bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr std::string_view trimmedXml(std::string_view s) {
    while (!s.empty() && isXmlSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isXmlSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace pk
