#include "core/CoreScripts.h"

#include "core/SoundsManager.h"
#include "engine/scene/ScriptRegistry.h"

namespace pk {

void registerCoreScripts(ScriptRegistry& registry) {
    registry.add<SoundsManager>("SoundsManager");
}

} // namespace pk
