#include "core/Progress.h"

#include "engine/Engine.h"
#include "engine/store/ProgressStore.h"

#include <stdexcept>

namespace pk::progress {
namespace {

ProgressStore& store() {
    Engine* engine = Engine::current();
    if (!engine) throw std::logic_error("no engine is running, so there is no progress store");
    return engine->store();
}

} // namespace

int get(const Key& key) {
    return store().get(key.name);
}

void set(const Key& key, int value) {
    store().set(key.name, value);
}

bool has(const Key& key) {
    return store().has(key.name);
}

void createIfMissing(const Key& key) {
    if (!has(key)) set(key, key.createdWith);
}

} // namespace pk::progress
