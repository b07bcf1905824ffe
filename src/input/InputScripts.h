#pragma once
// Registers the pointer components (mopcDrag, Haul, FollowMouse, mouseinput)
// with the engine's script registry, under those names.

namespace pk {
class ScriptRegistry;
void registerInputScripts(ScriptRegistry& registry);
} // namespace pk
