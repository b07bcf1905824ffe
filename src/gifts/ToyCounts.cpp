/*
 * Turns toy numbers into stored win counts and counts into badge text. Reading and adding both go
 * through key, so a wrong toy number throws before the store is touched.
 */
#include "gifts/ToyCounts.h"

#include "core/Progress.h"

#include <climits>
#include <iterator>
#include <stdexcept>

namespace pk::toys {
namespace {

// key's range check relies on this: with fewer stored keys than kKinds it would let an index past
// the array through.
static_assert(std::size(progress::ToyCount) == kKinds, "one stored count per toy kind");

const progress::Key& key(int toy) {
    if (toy < 1 || toy > kKinds)
        throw std::out_of_range("there is no toy " + std::to_string(toy) + " to count (toys 1 to " +
                                std::to_string(kKinds) + ")");
    return progress::ToyCount[toy - 1];
}

} // namespace

int won(const ProgressStore& store, int toy) {
    int stored = progress::get(store, key(toy));
    return stored < 0 ? 0 : stored;
}

int addWon(ProgressStore& store, int toy) {
    // Starts from the repaired count, so a stored -5 becomes 1, not -4.
    int count = won(store, toy);
    if (count < INT_MAX) ++count;
    progress::set(store, key(toy), count);
    return count;
}

std::string badgeText(int count) {
    return count > 99 ? "99+" : std::to_string(count);
}

} // namespace pk::toys
