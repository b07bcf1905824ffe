#include "frontend/LoadLevelScript.h"

#include "core/GameManager.h"
#include "engine/Engine.h"

namespace pk {

void LoadLevelScript::LoadLevel() {
    GameManager& gm = GameManager::Instance();
    gm.levelNo = level;
    gm.coinNo = coins;
    gm.customerNo = customers;
    gm.sceneToLoad = "ServingScene";
    Engine::current()->requestScene("loading");
}

} // namespace pk
