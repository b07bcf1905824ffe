#pragma once
// What the kitchen's stage files share: the facade in one short word and the
// dissolve's steps. Included by the kitchen script's own sources only.

#include "core/Utilities.h"

namespace pk::kitchen {

inline Utilities& u() {
    return Utilities::Instance();
}

inline constexpr int kDissolveSteps = 20; // a hint dissolves 0, 0.05 .. 0.95, never to 1
inline constexpr float kDissolveStep = 0.05f;
inline constexpr float kDissolveWait = 0.025f;

} // namespace pk::kitchen
