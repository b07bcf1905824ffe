#include "core/Progress.h"

#include "engine/store/ProgressStore.h"

namespace pk::progress {

int get(const ProgressStore& store, const Key& key) {
    return store.get(key.name);
}

void set(ProgressStore& store, const Key& key, int value) {
    store.set(key.name, value);
}

bool has(const ProgressStore& store, const Key& key) {
    return store.has(key.name);
}

void startAgain(ProgressStore& store) {
    for (const Key* key : {&TotalCoins, &LevelCompletedNo, &HintShown, &IsRated})
        set(store, *key, key->createdWith);
    for (const Key& toy : ToyCount)
        set(store, toy, toy.createdWith);
}

void createIfMissing(ProgressStore& store, const Key& key) {
    if (!has(store, key)) set(store, key, key.createdWith);
}

} // namespace pk::progress
