#pragma once
// The checks every hand-edited JSON file of ours gets while it is parsed: no nesting
// beyond a limit (every later step walks the tree recursively and would run out of
// stack) and no key given twice in one object (the parser would quietly keep the last,
// so "parentalGate": true, "parentalGate": false switches the gate off). Not a file
// reader: the caller opens the file and words its own errors.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace pk {

/// What the checks found. The message names no file: the caller puts its own first.
class JsonShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses `text`, throwing JsonShapeError for nesting deeper than `maxDepth` or a key
/// given twice in one object; malformed text throws the parser's own exceptions.
nlohmann::json parseStrictJson(const std::string& text, int maxDepth);

} // namespace pk
