#pragma once
// The headless QA harness behind `pizza-kitchen --headless --script FILE`: it
// plays a script of taps, drags, waits and checks against the real game at a
// fixed frame rate and ends with "N passed, N failed" (docs/qa-harness.md).
// Not a test framework for engine code: unit tests do that in-process.

#include <string>

namespace pk {

class Engine;
class Settings;
struct Options;

/// Runs options.scriptPath ("-" = stdin) in `engine`, starting in `firstScene`
/// unless the script's first command loads a scene. Opens the store at
/// options.storePath, or in a fresh temporary file it removes at the end.
/// Returns 0 when every check held and no error was logged (or the script
/// says allow-errors), 1 otherwise, 2 for a malformed script or a first scene
/// that does not load.
int runHarness(Engine& engine, const Options& options, const Settings& settings,
               const std::string& firstScene);

} // namespace pk
