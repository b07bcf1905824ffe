#pragma once
// The scripts of the runnable examples (examples/scenes, driven by examples/*.pks):
// a tween and sequence, a drag and drop, particles and sound. Built into the
// harness build of the game only, as small models to copy from.

namespace pk {
class ScriptRegistry;
/// ExampleTweenSequence, ExampleDragDrop, ExampleSparkle.
void registerExampleScripts(ScriptRegistry& registry);
} // namespace pk
