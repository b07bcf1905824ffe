/*
 * Ties each example script's class to a name, along with the fields and methods offered by name.
 */
#include "ExampleScripts.h"

#include "DragDrop.h"
#include "Sparkle.h"
#include "TweenSequence.h"
#include "engine/scene/ScriptRegistry.h"

namespace pk {

void registerExampleScripts(ScriptRegistry& registry) {
    // Steps also names Landed as a string, so the spellings must match.
    registry.add<ExampleTweenSequence>("ExampleTweenSequence")
        .field("hop", &ExampleTweenSequence::hop)
        .method("Landed", &ExampleTweenSequence::Landed);
    registry.add<ExampleDragDrop>("ExampleDragDrop").field("basket", &ExampleDragDrop::basket);
    registry.add<ExampleSparkle>("ExampleSparkle").method("Sparkle", &ExampleSparkle::Sparkle);
}

} // namespace pk
