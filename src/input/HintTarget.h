#pragma once
// What the idle hint shows now, if anything: the object offered for dragging and
// the target its drop rule names (rules/DropRules, the table the drags use), the
// station's next topping (rules/ToppingHint), or the first enabled button of a
// list. Only what is on the screen counts. Not the hint's timing or its hand (IdleHint).

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace pk {

class Scene;

struct HintTarget {
    std::string from; ///< the object the hand starts on
    std::string to;   ///< where it glides to; "" for a tap on `from`
    Vec2 fromPoint;   ///< design-area points, as of now: the middles plus `grip`
    Vec2 toPoint;
    Vec2 grip; ///< where the fingertip holds the object, from its middle (down and right)
    bool sameWay(const HintTarget& o) const { return from == o.from && to == o.to; }
};

struct HintSources {
    std::vector<std::string> buttons; ///< buttons it may tap, in order of preference
    bool toppings = false;            ///< the station's recipe is shown as well
};

/// The offered object first (in scene order), then the next topping, then the
/// buttons; null when none of them is there, enabled and on the screen.
std::optional<HintTarget> findHintTarget(const Scene& scene, const HintSources& sources);

} // namespace pk
