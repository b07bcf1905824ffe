#include "effects/jellyEffect.h"

#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

#include <string>

namespace pk {

void jellyEffect::start() {
    PK_START(Wobble());
}

Sequence jellyEffect::Wobble() {
    for (;;) {
        // y is drawn before x, so a fixed seed always gives the same shapes.
        float y = Random::looks().range(0.4f, 0.48f);
        float x = Random::looks().range(0.4f, 0.48f);
        scene().tweens().request(
            object(), TweenKind::Scale,
            {.x = x, .y = y, .speed = 0.1f, .ease = Ease::Linear, .loop = LoopType::PingPong});
        co_await wait(1);
    }
}

} // namespace pk
