/*
 * Shrinks a coin number's object evenly as its text grows, so it has to be called again after each
 * text change.
 */
#include "core/CoinText.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <string>

namespace pk {

void fitCoinText(SceneObject& o) {
    std::size_t chars = o.textMesh ? o.textMesh->text.size() : o.uiText ? o.uiText->text.size() : 0;
    // Short texts count as five characters and keep scale 1; eight give 5/8 = 0.625.
    chars = std::max<std::size_t>(chars, kCoinCharsAtFullSize);
    const float k = static_cast<float>(kCoinCharsAtFullSize) / static_cast<float>(chars);
    o.setLocalScale({k, k, o.localScale().z});
}

} // namespace pk
