#include "frontend/Loading.h"

#include "ads/ExhibitAds.h"
#include "core/GameManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneServices.h"
#include "frontend/SoundSetting.h"

namespace pk {

void Loading::start() {
    services().setTimeScale(1);
    sound::apply(services());
    ExhibitAds::Instance().ShowPreparedInterstitial();
    invoke("ChangeLevel", 2.5f);
}

void Loading::ChangeLevel() {
    ExhibitAds::Instance().PrepareInterstitial();
    const std::string& next = GameManager::Instance().sceneToLoad;
    if (next.empty()) {
        // Nothing to go on to would leave the child on this screen for good:
        // say so, and go back to the map, the one way in here.
        log::error("loading: GameManager.sceneToLoad is empty; back to the map");
        services().requestScene("MapScene");
        return;
    }
    services().requestScene(next);
}

} // namespace pk
