#pragma once
// Fills the QA harness's doors into the game: every GameManager field by name
// (read, set, listed for dumps) and every Utilities operation by name with its
// arguments given as text. Not used by the game itself.

#include <optional>
#include <string>
#include <vector>

namespace pk {

struct HarnessHooks;

/// Sets the field and util hooks; leaves the others (screenshots) as they are.
void installGameHooks(HarnessHooks& hooks);

/// Calls the Utilities operation `operation` with `args` converted to its
/// parameter types: numbers, true/false, names. Its result as text, if it has one.
/// Throws std::invalid_argument for an unknown operation or unfit arguments;
/// the operation's own errors (no such object, missing part) pass through.
std::optional<std::string> callUtility(const std::string& operation,
                                       const std::vector<std::string>& args);

} // namespace pk
