#pragma once
// Reads a QA script (docs/qa-harness.md) into a Program. The whole text is
// checked before anything runs, so a malformed script runs nothing: the first
// problem is thrown as a ScriptError naming the line.

#include "app/harness/Program.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pk::harness {

struct ScriptError : std::runtime_error {
    ScriptError(int lineNo, const std::string& reason)
        : std::runtime_error("line " + std::to_string(lineNo) + ": " + reason), line(lineNo) {}
    int line;
};

/// The commands of `text`; throws ScriptError on the first malformed line (for a line of an
/// included file: "line 3: include steps.inc: line 7: ..."). `path` is the script's own file:
/// `include` finds files beside it (empty or "-": beside the working folder).
Program parseScript(std::string_view text, const std::string& path = "");

/// The words of one line, comments dropped; `firstQuoted` when the first was in quotes.
struct LineWords {
    std::vector<std::string> words;
    bool firstQuoted = false;
};
LineWords wordsOf(std::string_view raw, int line);
/// One command line (anything but the block words: if/else/end, repeat, def, include,
/// allow-errors); its source is not set.
Command parseLine(std::string_view raw, int line);

} // namespace pk::harness
