// Unit tests draw from the game's one generator; a fixed seed makes every run
// of a test see the same draws, so a failure repeats instead of coming and going.

#include "engine/platform/Random.h"

namespace {

struct SeedAtStart {
    SeedAtStart() { pk::Random::shared().seed(20261223); }
};

const SeedAtStart seedAtStart;

} // namespace
