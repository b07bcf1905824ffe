#pragma once
// The program: options, settings, store, the engine, then either the window
// loop or the headless QA harness. Exit status: 0 fine, 1 failed run or no
// display, 2 bad command line, settings or start-up scene.

namespace pk {
class ScriptRegistry;
/// `extraScripts`, when given, registers script types beyond the game's (the
/// harness build's test fixtures).
int runApp(int argc, char** argv, void (*extraScripts)(ScriptRegistry&) = nullptr);
} // namespace pk
