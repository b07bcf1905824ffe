/*
 * Fills the script registry with the station's three types, pairing text names with member
 * pointers. Lookups by text, such as the one in callScript, depend on these pairs. Renaming a C++
 * member breaks the build here, but a changed string still compiles and shows only at run time,
 * when a lookup by the old text finds nothing.
 */
#include "station/StationScripts.h"

#include "engine/scene/ScriptRegistry.h"
#include "station/ElementPrefab.h"
#include "station/FadeOutCheese.h"
#include "station/PreppingPizza.h"

namespace pk {

void registerStationScripts(ScriptRegistry& registry) {
    using P = PreppingPizza;
    // The private m_finished and the Sequence steps are not entered here. TakeToMouth is the one
    // method in this list with an object parameter; callScript passes null to whatever method it
    // runs, so it suits the others.
    registry.add<P>("PreppingPizza")
        .field("overlay", &P::overlay)
        .field("preIndText", &P::preIndText)
        .field("capsicums", &P::capsicums)
        .field("mushrooms", &P::mushrooms)
        .field("tomatos", &P::tomatos)
        .field("onions", &P::onions)
        .field("olives", &P::olives)
        .field("pepperonis", &P::pepperonis)
        .field("emptyArray", &P::emptyArray)
        .method("CloseRefPopUpFunction", &P::CloseRefPopUpFunction)
        .method("activeKetchupIconBtn", &P::activeKetchupIconBtn)
        .method("ketchupIconFunction", &P::ketchupIconFunction)
        .method("PrepRect", &P::PrepRect)
        .method("cheeseIconFunction", &P::cheeseIconFunction)
        .method("pepperoniIconFunction", &P::pepperoniIconFunction)
        .method("tomatoIconFunction", &P::tomatoIconFunction)
        .method("onionIconFunction", &P::onionIconFunction)
        .method("mushroomIconFunction", &P::mushroomIconFunction)
        .method("oliveIconFunction", &P::oliveIconFunction)
        .method("capsicumIconFunction", &P::capsicumIconFunction)
        .method("ResetPreparationFunction", &P::ResetPreparationFunction)
        .method("HintFunction", &P::HintFunction)
        .method("onTaskComplete", &P::onTaskComplete)
        .method("DonePreparingFunction", &P::DonePreparingFunction)
        .method("TakeToMouth", &P::TakeToMouth)
        .method("StopBaking", &P::StopBaking);

    using E = ElementPrefab;
    // Fields only: with no method entered for this type, callScript has nothing to run on it.
    registry.add<E>("ElementPrefab")
        .field("mushroomPrefab", &E::mushroomPrefab)
        .field("pepperoniPrefab", &E::pepperoniPrefab)
        .field("onionPrefab", &E::onionPrefab)
        .field("olivePrefab", &E::olivePrefab)
        .field("tomatoPrefab", &E::tomatoPrefab)
        .field("capsicumPrefab", &E::capsicumPrefab)
        .field("mushroomPrefabClone", &E::mushroomPrefabClone)
        .field("pepperoniPrefabClone", &E::pepperoniPrefabClone)
        .field("onionPrefabClone", &E::onionPrefabClone)
        .field("olivePrefabClone", &E::olivePrefabClone)
        .field("tomatoPrefabClone", &E::tomatoPrefabClone)
        .field("capsicumPrefabClone", &E::capsicumPrefabClone);

    // Only the type's name is entered, with no fields or methods to look up.
    registry.add<FadeOutCheese>("FadeOutCheese");
}

} // namespace pk
