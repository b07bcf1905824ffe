/*
 * Publishes the fields and methods of two script types under string names. Scene data and delayed
 * or tween-driven calls can then reach them by text, as ServingScript does when it passes a method
 * name to invoke or sendOnComplete.
 */
#include "restaurant/RestaurantScripts.h"

#include "engine/scene/ScriptRegistry.h"
#include "restaurant/ServingScript.h"
#include "restaurant/TimeScript.h"

namespace pk {

// The compiler checks the member pointers but not the strings. Renaming a method therefore means
// changing its string here and each place that calls it by that string.
void registerRestaurantScripts(ScriptRegistry& registry) {
    // Coroutines such as celebration and the flag m_coinsPaying are not registered, as
    // ServingScript uses them directly. A new method that is to be started through invoke or at
    // the end of a walk needs an entry in this list.
    registry.add<ServingScript>("ServingScript")
        .field("ratingMenu", &ServingScript::ratingMenu)
        .field("customers", &ServingScript::customers)
        .field("shapes", &ServingScript::shapes)
        .field("flavors", &ServingScript::flavors)
        .field("LevelPassedPrompt", &ServingScript::LevelPassedPrompt)
        .field("LevelFailedPrompt", &ServingScript::LevelFailedPrompt)
        .field("timeMeter", &ServingScript::timeMeter)
        .field("customer", &ServingScript::customer)
        .field("randCustomer", &ServingScript::randCustomer)
        .field("randShape", &ServingScript::randShape)
        .field("randFlavor", &ServingScript::randFlavor)
        .field("depthMaskCounter", &ServingScript::depthMaskCounter)
        .field("flavor", &ServingScript::flavor)
        .field("shape", &ServingScript::shape)
        .field("isReady", &ServingScript::isReady)
        .method("ChooseCharacterAndPizza", &ServingScript::ChooseCharacterAndPizza)
        .method("CloseTargetPrompt", &ServingScript::CloseTargetPrompt)
        .method("MoveInCharacter", &ServingScript::MoveInCharacter)
        .method("OrderPizza", &ServingScript::OrderPizza)
        .method("ShowPopUp", &ServingScript::ShowPopUp)
        .method("LoadPrepScene", &ServingScript::LoadPrepScene)
        .method("LoadPrepSceneEffect", &ServingScript::LoadPrepSceneEffect)
        .method("onTaskComplete", &ServingScript::onTaskComplete)
        .method("CustomerMoveOutOnFail", &ServingScript::CustomerMoveOutOnFail)
        .method("ResetCustomerPosition", &ServingScript::ResetCustomerPosition)
        .method("PlayEatingAnimation", &ServingScript::PlayEatingAnimation)
        .method("TakeCoins", &ServingScript::TakeCoins)
        .method("AddThirtyCoins", &ServingScript::AddThirtyCoins)
        .method("CheckForLevelComplete", &ServingScript::CheckForLevelComplete)
        .method("ReloadFunction", &ServingScript::ReloadFunction)
        .method("LoadNextLevel", &ServingScript::LoadNextLevel)
        .method("ShowMap", &ServingScript::ShowMap)
        .method("HomeFunction", &ServingScript::HomeFunction)
        .method("OpenGiftScene", &ServingScript::OpenGiftScene)
        .method("LoadGiftScene", &ServingScript::LoadGiftScene)
        .method("ResetEverything", &ServingScript::ResetEverything);
    // ServingScript also sets maxTime and calls ResetTime through the C++ type, so these names
    // matter for access by string and not for that path.
    registry.add<TimeScript>("TimeScript")
        .field("maxTime", &TimeScript::maxTime)
        .field("timeLeft", &TimeScript::timeLeft)
        .method("ResetTime", &TimeScript::ResetTime);
}

} // namespace pk
