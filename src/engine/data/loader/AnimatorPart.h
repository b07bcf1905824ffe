#pragma once
// Reading the animator part: states with their tracks and events, parameters and
// the transitions between states, checked against each other. Playing it is the
// engine's Animators' business, not this reader's.

#include "engine/data/loader/Keys.h"
#include "engine/data/loader/Load.h"

namespace pk {
class SceneObject;
}

namespace pk::loader {

/// Reads the "animator" part of `k`, if any, into `o`. Track targets are
/// checked by `load.later`, once the children exist.
void readAnimator(Load& load, Keys& k, SceneObject& o);

} // namespace pk::loader
