#pragma once
// Script types that exist only for the engine's own end-to-end scripts
// (tests/e2e/engine on tests/data/scenes/harness_*.json): each says in the log
// what happened to it, so a QA script can check it. No game scene uses them.

namespace pk {
class ScriptRegistry;
/// FixtureCounter, FixtureDragFollow, FixtureSequence, FixtureThrowOnce.
void registerFixtureScripts(ScriptRegistry& registry);
} // namespace pk
