#pragma once
// Makes an object glide after the finger while it touches the screen: every
// sixtieth of a second it covers `moveSpeed` of the remaining way (so it eases in
// behind the finger at the same pace at any frame rate). With the finger up it stays put.

#include "engine/base/Math.h"
#include "engine/scene/Script.h"

namespace pk {

class FollowMouse : public Script {
public:
    void update() override;

    Vec3 mousePosition;     ///< the finger's world position this frame
    float moveSpeed = 0.3f; ///< share of the remaining way covered per 1/60 s
};

} // namespace pk
