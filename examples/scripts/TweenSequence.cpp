/*
 * Runs three motions from one coroutine: start() hands Steps to the base class, each request
 * starts a tween, and the waits between them space the motions out.
 */
#include "TweenSequence.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenByName.h"
#include "engine/tween/TweenRunner.h"

namespace pk {

void ExampleTweenSequence::start() {
    Script::start(Steps(), "Steps");
}

Sequence ExampleTweenSequence::Steps() {
    TweenRunner& tweens = scene().tweens();
    Vec3 at = object().localPosition();

    log::info("ExampleTweenSequence: slide");
    tweens.request(object(), TweenKind::Move,
                   {.x = at.x + hop, .local = true, .time = 0.6f, .ease = Ease::EaseOutBack});
    // 0.1 s longer than the slide; only these numbers tie the two, so change both.
    co_await wait(0.7f);

    log::info("ExampleTweenSequence: spin");
    tweens.request(object(), TweenKind::Rotate,
                   {.z = 180.0f, .local = true, .time = 0.5f, .ease = Ease::EaseInOutQuad});
    co_await wait(0.6f);

    log::info("ExampleTweenSequence: squash");
    TweenRequest squash{.x = 1.4f, .y = 0.7f, .time = 0.4f, .ease = Ease::EaseOutBounce};
    // Set before the request is moved away. Steps then ends without waiting for the squash, whose
    // completion calls Landed.
    sendOnComplete(squash, object(), "Landed");
    tweens.request(object(), TweenKind::Scale, std::move(squash));
}

void ExampleTweenSequence::Landed() {
    log::info("ExampleTweenSequence: landed");
}

} // namespace pk
