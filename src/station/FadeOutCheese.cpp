#include "station/FadeOutCheese.h"

#include "core/Utilities.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace pk {

void FadeOutCheese::start() {
    PK_START(Fade());
}

Sequence FadeOutCheese::Fade() {
    Utilities& u = Utilities::Instance();
    const std::string name = object().name();
    while (u.isSpriteEnabled(name) && u.getAlphaSprite(name) > 0) {
        u.changeColorSprite(name, 1, 1, 1, std::max(0.0f, u.getAlphaSprite(name) - 0.01f));
        co_await wait(0.03f);
    }
}

} // namespace pk
