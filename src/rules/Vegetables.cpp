/*
 * Finds a cutting row by vegetable name or by slice group: "tomato" and "TCP" give the same row.
 * Text is compared exactly, so "Tomato" throws.
 */
#include "rules/Vegetables.h"

#include <stdexcept>
#include <string>

namespace pk {

const Vegetable& vegetable(std::string_view name) {
    for (const Vegetable& v : kVegetables)
        if (name == v.name) return v;
    throw std::logic_error("no vegetable named '" + std::string(name) + "'");
}

const Vegetable& vegetableOfGroup(std::string_view group) {
    for (const Vegetable& v : kVegetables)
        if (group == v.group) return v;
    throw std::logic_error("no slice group named '" + std::string(group) + "'");
}

} // namespace pk
