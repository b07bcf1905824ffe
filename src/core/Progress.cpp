/*
 * Keeps each stored integer within its key's bounds, on reading as well as on writing. The calls
 * go straight to the store, and add() builds on get(), so a stored value out of range is bounded
 * before the sum.
 */
#include "core/Progress.h"

#include "engine/store/ProgressStore.h"

#include <algorithm>

namespace pk::progress {

int get(const ProgressStore& store, const Key& key) {
    return std::clamp(store.get(key.name), key.least, key.most);
}

void set(ProgressStore& store, const Key& key, int value) {
    store.set(key.name, std::clamp(value, key.least, key.most));
}

int add(ProgressStore& store, const Key& key, int delta) {
    // In 64 bits, so the sum of two ints cannot overflow before it is bounded.
    const long long sum = static_cast<long long>(get(store, key)) + delta;
    // 999,990 coins plus 50 become 999,999; 30 coins minus 50 become 0.
    const int value = static_cast<int>(std::clamp<long long>(sum, key.least, key.most));
    store.set(key.name, value);
    return value;
}

bool has(const ProgressStore& store, const Key& key) {
    return store.has(key.name);
}

void createIfMissing(ProgressStore& store, const Key& key) {
    if (!has(store, key)) set(store, key, key.createdWith);
}

} // namespace pk::progress
