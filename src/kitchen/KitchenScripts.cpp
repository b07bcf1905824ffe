#include "kitchen/KitchenScripts.h"

#include "engine/scene/ScriptRegistry.h"
#include "kitchen/CreatingElements.h"

namespace pk {

void registerKitchenScripts(ScriptRegistry& registry) {
    // MoveZoomCamera takes three numbers, so it is called from code only.
    registry.add<CreatingElements>("CreatingElements")
        .method("PlayDialogueYesFunction", &CreatingElements::PlayDialogueYesFunction)
        .method("PlayDialogueNoFunction", &CreatingElements::PlayDialogueNoFunction)
        .method("SoundsOnObjectArrived", &CreatingElements::SoundsOnObjectArrived)
        .method("ObjectsArrived", &CreatingElements::ObjectsArrived)
        .method("onTaskComplete", &CreatingElements::onTaskComplete)
        .method("MapFunction", &CreatingElements::MapFunction)
        .method("MapAction", &CreatingElements::MapAction);
}

} // namespace pk
