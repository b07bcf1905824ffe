#pragma once
// Registers every script type of the game with the engine's registry.
// Each module adds its own register function here as it arrives.

namespace pk {
class ScriptRegistry;
void registerGameScripts(ScriptRegistry& registry);
} // namespace pk
