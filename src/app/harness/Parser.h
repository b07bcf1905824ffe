#pragma once
// Reads a QA script (docs/qa-harness.md) into a Program. The whole text is
// checked before anything runs, so a malformed script runs nothing: the first
// problem is thrown as a ScriptError naming the line.

#include "app/harness/Program.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace pk::harness {

struct ScriptError : std::runtime_error {
    ScriptError(int lineNo, const std::string& reason)
        : std::runtime_error("line " + std::to_string(lineNo) + ": " + reason), line(lineNo) {}
    int line;
};

/// The commands of `text`; throws ScriptError on the first malformed line.
Program parseScript(std::string_view text);

} // namespace pk::harness
