#pragma once
// Registers the decorative effect components with the engine's script registry,
// under the names scene files and Utilities use ("ScalingEffect", "FlipY", ...).

namespace pk {
class ScriptRegistry;
void registerEffectScripts(ScriptRegistry& registry);
} // namespace pk
