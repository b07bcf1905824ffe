/*
 * Copies the button's level and targets into GameManager before requesting "loading", whose script
 * reads sceneToLoad to go on.
 */
#include "frontend/LoadLevelScript.h"

#include "core/GameManager.h"
#include "engine/scene/SceneServices.h"

namespace pk {

void LoadLevelScript::LoadLevel() {
    GameManager& gm = GameManager::Instance();
    gm.levelNo = level;
    gm.coinNo = coins;
    gm.customerNo = customers;
    gm.sceneToLoad = "ServingScene";
    services().requestScene("loading");
}

} // namespace pk
