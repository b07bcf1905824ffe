/*
 * Finds a shaker's row by comparing text; the reference points into the constant table.
 */
#include "rules/Spices.h"

#include <stdexcept>
#include <string>

namespace pk {

const Spice& spiceNamed(std::string_view name) {
    for (const Spice& s : kSpices)
        if (name == s.name) return s;
    throw std::logic_error("no spice named '" + std::string(name) + "'");
}

} // namespace pk
