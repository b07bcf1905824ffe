#include "station/FadeOutCheese.h"

#include "core/Utilities.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/StepPacer.h"

#include <algorithm>

namespace pk {

void FadeOutCheese::start() {
    PK_START(Fade());
}

Sequence FadeOutCheese::Fade() {
    Utilities& u = Utilities::Instance();
    const std::string name = object().name();
    // Each step falls when it would at 60 frames a second, several in a slow frame.
    StepPacer pace(scene().clock());
    while (u.isSpriteEnabled(name) && u.getAlphaSprite(name) > 0) {
        u.changeColorSprite(name, 1, 1, 1, std::max(0.0f, u.getAlphaSprite(name) - 0.01f));
        if (float left = pace.after(0.03f); left > 0) co_await wait(left);
    }
}

} // namespace pk
