/*
 * Hands the one registry to each module's register function in turn. Nothing is kept here and no
 * result is looked at, so a module whose call is absent from the list simply adds none of its
 * script types.
 */
#include "app/GameRegistry.h"

#include "ads/AdScripts.h"
#include "core/CoreScripts.h"
#include "effects/EffectScripts.h"
#include "engine/ads/LocalAds.h"
#include "engine/scene/ScriptRegistry.h"
#include "frontend/FrontendScripts.h"
#include "gifts/GiftScripts.h"
#include "input/InputScripts.h"
#include "kitchen/KitchenScripts.h"
#include "restaurant/RestaurantScripts.h"
#include "station/StationScripts.h"

namespace pk {

void registerGameScripts(ScriptRegistry& registry) {
    registerAdCardScript(registry);
    registerAdScripts(registry);
    registerCoreScripts(registry);
    registerFrontendScripts(registry);
    registerEffectScripts(registry);
    registerGiftScripts(registry);
    registerInputScripts(registry);
    registerKitchenScripts(registry);
    registerRestaurantScripts(registry);
    registerStationScripts(registry);
}

} // namespace pk
