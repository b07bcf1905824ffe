/*
 * Fills a ScriptRegistry with the front end's script classes: each gets the string its type goes
 * by, and the fields and methods that can be reached by name. Nothing is created or run here
 * beyond the registration calls. The strings are independent of the C++ names, so renaming a
 * member does not rename its entry, and the names these scripts pass to invoke() are spelled as
 * they are here.
 */
#include "frontend/FrontendScripts.h"

#include "engine/scene/ScriptRegistry.h"
#include "frontend/GrownUpsCorner.h"
#include "frontend/LoadLevelScript.h"
#include "frontend/Loading.h"
#include "frontend/MainMenu.h"
#include "frontend/MapScript.h"
#include "frontend/ParentGate.h"
#include "frontend/Policies.h"
#include "frontend/RateMenu.h"
#include "frontend/SoundButton.h"
#include "frontend/Splash.h"
#include "frontend/SplashScript.h"

namespace pk {

void registerFrontendScripts(ScriptRegistry& registry) {
    // Splash::OpenMainMenu requests the scene "Policies", so the policy screen comes before the
    // menu.
    registry.add<Splash>("Splash").method("OpenMainMenu", &Splash::OpenMainMenu);
    registry.add<SplashScript>("SplashScript").method("OpenMainMenu", &SplashScript::OpenMainMenu);
    registry.add<Policies>("Policies")
        .method("PlayFunction", &Policies::PlayFunction)
        .method("PolicyFunction", &Policies::PolicyFunction);
    // EnableButtons and PlayAction are also the names MainMenu hands to invoke(), so string and
    // call have to change together.
    registry.add<MainMenu>("MainMenu")
        .method("EnableButtons", &MainMenu::EnableButtons)
        .method("PlayFunction", &MainMenu::PlayFunction)
        .method("OnBack", &MainMenu::OnBack)
        .method("PlayAction", &MainMenu::PlayAction)
        .method("RateFunction", &MainMenu::RateFunction)
        .method("CornerFunction", &MainMenu::CornerFunction);
    registry.add<GrownUpsCorner>("GrownUpsCorner")
        .method("Close", &GrownUpsCorner::Close)
        .method("MusicDown", &GrownUpsCorner::MusicDown)
        .method("MusicUp", &GrownUpsCorner::MusicUp)
        .method("EffectsDown", &GrownUpsCorner::EffectsDown)
        .method("EffectsUp", &GrownUpsCorner::EffectsUp)
        .method("VoiceDown", &GrownUpsCorner::VoiceDown)
        .method("VoiceUp", &GrownUpsCorner::VoiceUp)
        .method("Language", &GrownUpsCorner::Language)
        .method("Reminder", &GrownUpsCorner::Reminder)
        .method("StartAgain", &GrownUpsCorner::StartAgain)
        .method("ConfirmStartAgain", &GrownUpsCorner::ConfirmStartAgain)
        .method("CancelStartAgain", &GrownUpsCorner::CancelStartAgain);
    registry.add<RateMenu>("RateMenu")
        .field("menu", &RateMenu::menu)
        .field("Stars", &RateMenu::Stars)
        .method("SelectStars", &RateMenu::SelectStarButton)
        .method("closeRateMenu", &RateMenu::closeRateMenu)
        .method("Rate", &RateMenu::Rate);
    registry.add<Loading>("Loading").method("ChangeLevel", &Loading::ChangeLevel);
    // The order of Buttons carries meaning: the script treats index 0 as level 1, index 1 as level
    // 2 and so on.
    registry.add<MapScript>("MapScript")
        .field("Buttons", &MapScript::Buttons)
        .method("EnableButtons", &MapScript::EnableButtons)
        .method("OpenMenu", &MapScript::OpenMenu)
        .method("OpenGiftScene", &MapScript::OpenGiftScene)
        .method("LoadMenu", &MapScript::LoadMenu)
        .method("LoadGiftScene", &MapScript::LoadGiftScene);
    registry.add<LoadLevelScript>("LoadLevelScript")
        .field("level", &LoadLevelScript::level)
        .field("coins", &LoadLevelScript::coins)
        .field("customers", &LoadLevelScript::customers)
        .method("LoadLevel", &LoadLevelScript::LoadLevel);
    // A button's index in Digits is the number it enters, so the list must run from 0 to 9.
    registry.add<ParentGate>("ParentGate")
        .field("Digits", &ParentGate::Digits)
        .method("Digit", &ParentGate::Digit)
        .method("Close", &ParentGate::Close);
    registry.add<SoundButton>("SoundButton")
        .field("onIcon", &SoundButton::onIcon)
        .field("offIcon", &SoundButton::offIcon)
        .method("ToggleSound", &SoundButton::ToggleSound);
}

} // namespace pk
