/*
 * Asks about ads first, so tags are searched only when no full-screen ad shows.
 */
#include "core/Cards.h"

#include "engine/ads/AdKits.h"
#include "engine/scene/Scene.h"

namespace pk {

bool adShown() {
    return AdKits::shared().fullScreenShowing();
}

bool cardShown(const Scene& scene) {
    return adShown() || !scene.findByTag(kCardTag).empty();
}

} // namespace pk
