#pragma once
// Registers the restaurant's script types (ServingScript, TimeScript).

namespace pk {
class ScriptRegistry;
void registerRestaurantScripts(ScriptRegistry& registry);
} // namespace pk
