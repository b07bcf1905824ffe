#include "app/GameRegistry.h"

#include "core/CoreScripts.h"
#include "engine/scene/ScriptRegistry.h"

namespace pk {

void registerGameScripts(ScriptRegistry& registry) {
    registerCoreScripts(registry);
}

} // namespace pk
