/*
 * Finds table rows by exact name and returns references into constant tables, valid for the whole
 * run; an unknown name throws, so callers need no null check.
 */
#include "rules/DoughShaping.h"

#include <stdexcept>

namespace pk {

const LeftInBowl& leftInBowl(const std::string& doughType) {
    for (const LeftInBowl& l : kLeftInBowl)
        if (doughType == l.doughType) return l;
    throw std::logic_error("no dough is being shaped (doughType '" + doughType + "')");
}

const MouldPass& mouldPass(std::string_view mould) {
    for (const MouldPass& m : kMouldPasses)
        if (mould == m.mould) return m;
    throw std::logic_error("no mould named '" + std::string(mould) + "'");
}

} // namespace pk
