#include "app/GameRegistry.h"

#include "core/CoreScripts.h"
#include "effects/EffectScripts.h"
#include "input/InputScripts.h"
#include "engine/scene/ScriptRegistry.h"

namespace pk {

void registerGameScripts(ScriptRegistry& registry) {
    registerCoreScripts(registry);
    registerEffectScripts(registry);
    registerInputScripts(registry);
}

} // namespace pk
