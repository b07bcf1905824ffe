#include "effects/Flips.h"

#include "engine/scene/SceneObject.h"

namespace pk {
namespace {

constexpr float kFlipSeconds = 0.15f;

} // namespace

// Ends with the script, like every sequence it starts.
Sequence Flipping::flipping(bool Sprite::*flip) {
    for (;;) {
        Sprite& s = object().need(object().sprite, "sprite");
        s.*flip = !(s.*flip);
        co_await wait(kFlipSeconds);
    }
}

void FlipX::start() {
    PK_START(Flip());
}

Sequence FlipX::Flip() {
    return flipping(&Sprite::flipX);
}

void FlipY::start() {
    PK_START(Flip());
}

Sequence FlipY::Flip() {
    return flipping(&Sprite::flipY);
}

} // namespace pk
