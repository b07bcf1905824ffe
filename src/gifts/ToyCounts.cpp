/*
 * Maps toy numbers, which start at 1, to stored progress keys, and reads, raises and formats their
 * counts.
 */
#include "gifts/ToyCounts.h"

#include "core/Progress.h"

#include <iterator>
#include <stdexcept>

namespace pk::toys {
namespace {

// key() checks against kKinds but indexes ToyCount, so the two sizes must match.
static_assert(std::size(progress::ToyCount) == kKinds, "one stored count per toy kind");

const progress::Key& key(int toy) {
    if (toy < 1 || toy > kKinds)
        throw std::out_of_range("there is no toy " + std::to_string(toy) + " to count (toys 1 to " +
                                std::to_string(kKinds) + ")");
    return progress::ToyCount[toy - 1];
}

} // namespace

int won(const ProgressStore& store, int toy) {
    return progress::get(store, key(toy)); // never below 0 nor above the most kept
}

int addWon(ProgressStore& store, int toy) {
    return progress::add(store, key(toy), 1);
}

// 99 stays "99"; 100 becomes "99+".
std::string badgeText(int count) {
    return count > 99 ? "99+" : std::to_string(count);
}

} // namespace pk::toys
