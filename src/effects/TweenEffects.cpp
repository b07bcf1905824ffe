/*
 * Turns each component's start into a single ping-pong tween request; nothing runs per frame here,
 * so changing a field such as `grow` after the start has no effect on the pulse.
 */
#include "effects/TweenEffects.h"

#include "core/Utilities.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

namespace pk {
namespace {

void pingPong(SceneObject& o, TweenKind kind, TweenRequest request, float seconds, Ease easing) {
    request.time = seconds;
    request.ease = easing;
    request.loop = LoopType::PingPong;
    o.scene().tweens().request(o, kind, std::move(request));
}

} // namespace

void ScalingEffect::start() {
    // The growth is added, not multiplied: with `grow` 0.1 a scale of 0.5 swings to 0.6, and one
    // of 2 to 2.1.
    Vec3 s = object().localScale();
    pingPong(object(), TweenKind::Scale, {.x = s.x + grow, .y = s.y + grow}, seconds,
             gentle ? Ease::EaseInOutSine : Ease::EaseOutElastic);
}

void DownIndEffect::start() {
    Vec3 p = object().worldPosition();
    pingPong(object(), TweenKind::Move, {.x = p.x, .y = p.y - 0.2f, .z = 0.0f, .local = false},
             0.5f, Ease::EaseOutSine);
}

void screwTightEffect::start() {
    float z = object().worldRotation().toEuler().z;
    pingPong(object(), TweenKind::Rotate, {.z = z + 25.0f, .local = false}, 0.5f, Ease::Linear);
}

void flowerBailsWave::start() {
    // The target is the fixed angle -1, not an offset from the starting rotation.
    Utilities::Instance().rotateWithTime(object().name(), 0, 0, -1, true, 1, "linear", "pingPong");
}

} // namespace pk
