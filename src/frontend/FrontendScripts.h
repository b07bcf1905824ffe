#pragma once
// Registers the front end's script types (splash, policy screen, main menu,
// rating pop-up, loading scene, level map, grown-ups' gate, sound button).

namespace pk {
class ScriptRegistry;
void registerFrontendScripts(ScriptRegistry& registry);
} // namespace pk
