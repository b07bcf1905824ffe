#include "frontend/Loading.h"

#include "ads/ExhibitAds.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "frontend/SoundSetting.h"

namespace pk {

void Loading::start() {
    Engine::current()->setTimeScale(1);
    sound::apply();
    ExhibitAds::Instance().ShowPreparedInterstitial();
    invoke("ChangeLevel", 2.5f);
}

void Loading::ChangeLevel() {
    ExhibitAds::Instance().PrepareInterstitial();
    Engine::current()->requestScene(GameManager::Instance().sceneToLoad);
}

} // namespace pk
