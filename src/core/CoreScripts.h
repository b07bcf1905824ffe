#pragma once
// Registers the core's script types (the sound holder) with the engine's registry.

namespace pk {
class ScriptRegistry;
void registerCoreScripts(ScriptRegistry& registry);
} // namespace pk
