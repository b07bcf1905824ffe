#include "effects/AnimatableSortingOrder.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

namespace pk {

void AnimatableSortingOrder::update() {
    // The object's own sprite, looked up each frame rather than held from the
    // start, so a sprite part replaced meanwhile is never written through a stale
    // reference.
    Sprite& sr = object().need(object().sprite, "sprite");
    // A broken curve (NaN, or a key far out of range) must not reach the int
    // conversion, which is undefined for such values: keep the last order.
    constexpr float limit = 2147483648.0f; // 2^31, exactly representable
    if (!(sortingLayer > -limit && sortingLayer < limit)) return;
    sr.order = static_cast<int>(std::trunc(sortingLayer));
}

} // namespace pk
