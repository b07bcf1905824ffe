#pragma once
// Registers the core's script types (the sound holder) with the engine's registry,
// so scene files can name them. Called once at start-up by the game's registry;
// the scripts themselves live in their own headers.

namespace pk {
class ScriptRegistry;
void registerCoreScripts(ScriptRegistry& registry);
} // namespace pk
