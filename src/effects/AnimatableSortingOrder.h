#pragma once
// Lets an animation decide where an object is drawn: the animation drives the
// float `sortingLayer`, and every frame the sprite's sorting order follows it,
// truncated toward zero (2.9 draws at 2, -0.5 at 0).

#include "engine/scene/Script.h"

namespace pk {

class AnimatableSortingOrder : public Script {
public:
    void update() override;

    /// Driven by the object's animation; read every frame.
    float sortingLayer = 0;
};

} // namespace pk
