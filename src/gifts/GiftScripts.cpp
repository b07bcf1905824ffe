/*
 * Binds each gift room script class to a string name, and its listed fields and methods to string
 * names of their own. The strings are separate from the C++ identifiers, so renaming a member
 * leaves its string as it was.
 */
#include "gifts/GiftScripts.h"

#include "engine/scene/ScriptRegistry.h"
#include "gifts/GiftScript.h"
#include "gifts/ShelfToy.h"
#include "gifts/ToyShelf.h"
#include "gifts/ToysBehaviour.h"
#include "gifts/TreasureScript.h"

namespace pk {

void registerGiftScripts(ScriptRegistry& registry) {
    // GiftScript passes "TreasureButtonsCall", "MenuAction" and "LevelAction" to invoke() as plain
    // strings, so these spellings have to agree with the ones used there.
    registry.add<GiftScript>("GiftScript")
        .field("toys", &GiftScript::toys)
        .field("blackOverlay", &GiftScript::blackOverlay)
        .field("chest", &GiftScript::chest)
        .field("blurOverlay", &GiftScript::blurOverlay)
        .field("selectedToy", &GiftScript::selectedToy)
        .field("randomGift", &GiftScript::randomGift)
        .field("toyShelf", &GiftScript::toyShelf)
        .method("TreasureButtonsCall", &GiftScript::TreasureButtonsCall)
        .method("OnTreasurePress", &GiftScript::OnTreasurePress)
        .method("CloseGiftPrompt", &GiftScript::CloseGiftPrompt)
        .method("ClosePrompt", &GiftScript::ClosePrompt)
        .method("MenuFunction", &GiftScript::MenuFunction)
        .method("MenuAction", &GiftScript::MenuAction)
        .method("LevelFunction", &GiftScript::LevelFunction)
        .method("LevelAction", &GiftScript::LevelAction)
        .method("AddThirtyCoins", &GiftScript::AddThirtyCoins);
    registry.add<TreasureScript>("TreasureScript")
        .field("openingSound", &TreasureScript::openingSound)
        .field("closingSound", &TreasureScript::closingSound)
        .method("PlayTreasureOpeningSound", &TreasureScript::PlayTreasureOpeningSound)
        .method("PlayTreasureClosingSound", &TreasureScript::PlayTreasureClosingSound);
    // No fields: the rest pose is recorded while the script runs, not set from outside.
    registry.add<ToysBehaviour>("ToysBehaviour");
    registry.add<ToyShelf>("ToyShelf")
        .method("Refresh", &ToyShelf::Refresh)
        .method("PressToy", &ToyShelf::PressToy);
    // `shelf` has to be set for each toy: a touch on an enabled toy without it throws.
    registry.add<ShelfToy>("ShelfToy").field("shelf", &ShelfToy::shelf);
}

} // namespace pk
