#include "app/GameRegistry.h"

#include "app/FixtureScripts.h"
#include "core/CoreScripts.h"
#include "effects/EffectScripts.h"
#include "input/InputScripts.h"
#include "engine/scene/ScriptRegistry.h"

namespace pk {

void registerGameScripts(ScriptRegistry& registry) {
    // The engine's end-to-end scripts drive these in the real binary.
    registerFixtureScripts(registry);
    registerCoreScripts(registry);
    registerEffectScripts(registry);
    registerInputScripts(registry);
}

} // namespace pk
