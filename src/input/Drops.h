#pragma once
// Applying the drop rules (rules/DropRules) on a drag frame: which rules hold for
// the dragged object where its pivot is now, ending its drag and starting each
// one's step. The rules themselves are the game's table, not this code's.

#include "engine/base/Math.h"

#include <string_view>
#include <vector>

namespace pk {

class SceneObject;

/// Checks the rules of `sceneName` for `dragged`, whose pivot is at `pivot`
/// (world x, y), in table order and runs each one that holds. Returns the
/// numbers of the rules that ran. A missing target throws LookupError.
std::vector<int> applyDropRules(SceneObject& dragged, std::string_view sceneName, Vec2 pivot);

} // namespace pk
