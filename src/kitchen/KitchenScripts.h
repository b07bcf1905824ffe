#pragma once
// Registers the kitchen's script type (CreatingElements) with its methods:
// the buttons, delayed calls and tween completions of the scene, and the
// drop steps the drag component calls by name. Steps not built yet are left
// out, so a drop rule never finds half a step.

namespace pk {
class ScriptRegistry;
void registerKitchenScripts(ScriptRegistry& registry);
} // namespace pk
