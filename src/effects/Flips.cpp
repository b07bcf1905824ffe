#include "effects/Flips.h"

#include "engine/scene/SceneObject.h"

namespace pk {
namespace {

constexpr float kFlipSeconds = 0.15f;

} // namespace

void FlipX::start() {
    Script::start(Flip(), "Flip");
}

Sequence FlipX::Flip() {
    for (;;) {
        Sprite& s = object().need(object().sprite, "sprite");
        s.flipX = !s.flipX;
        co_await wait(kFlipSeconds);
    }
}

void FlipY::start() {
    Script::start(Flip(), "Flip");
}

Sequence FlipY::Flip() {
    for (;;) {
        Sprite& s = object().need(object().sprite, "sprite");
        s.flipY = !s.flipY;
        co_await wait(kFlipSeconds);
    }
}

} // namespace pk
