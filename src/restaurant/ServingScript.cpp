#include "restaurant/ServingScript.h"

namespace pk {

void ServingScript::start() {}
void ServingScript::update() {}
void ServingScript::ChooseCharacterAndPizza() {}
void ServingScript::CloseTargetPrompt() {}
void ServingScript::MoveInCharacter() {}
void ServingScript::OrderPizza() {}
void ServingScript::ShowPopUp() {}
void ServingScript::LoadPrepScene() {}
void ServingScript::LoadPrepSceneEffect() {}
void ServingScript::onTaskComplete() {}
void ServingScript::CustomerMoveOutOnFail() {}
void ServingScript::ResetCustomerPosition() {}
void ServingScript::PlayEatingAnimation() {}
void ServingScript::TakeCoins() {}
void ServingScript::AddThirtyCoins() {}
void ServingScript::CheckForLevelComplete() {}
void ServingScript::ReloadFunction() {}
void ServingScript::LoadNextLevel() {}
void ServingScript::ShowMap() {}
void ServingScript::HomeFunction() {}
void ServingScript::OpenGiftScene() {}
void ServingScript::LoadGiftScene() {}
void ServingScript::ResetEverything() {}

} // namespace pk
