#include "app/GameRegistry.h"

#include "engine/scene/ScriptRegistry.h"

namespace pk {

void registerGameScripts(ScriptRegistry& registry) {
    (void)registry;
}

} // namespace pk
