#pragma once
// Registers the preparation station's script types with the engine's registry.

namespace pk {
class ScriptRegistry;
void registerStationScripts(ScriptRegistry& registry);
} // namespace pk
