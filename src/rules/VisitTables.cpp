/*
 * Looks up the visit tables by exact name and returns copies; an empty result leaves the fallback
 * to the caller.
 */
#include "rules/VisitTables.h"

namespace pk {

std::optional<int> depthMaskCounterFor(std::string_view shape) {
    for (const ShapeBites& row : kShapeBites)
        if (row.shape == shape) return row.depthMaskCounter;
    return std::nullopt;
}

std::optional<Vec2> eatingPlaceOf(std::string_view customer) {
    for (const EatingPlace& row : kEatingPlaces)
        if (row.customer == customer) return row.at;
    return std::nullopt;
}

} // namespace pk
