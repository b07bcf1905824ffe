#pragma once
// Scene-file includes: an object written as {"include": "file.json", "vars": {...}}
// is the included file's object, with ${NAME} replaced by the vars and the other
// keys beside "include" laid over it. Building the object is not done here.

#include "engine/data/loader/Keys.h"
#include "engine/data/loader/Load.h"

#include <map>
#include <string>

namespace pk::loader {

using Vars = std::map<std::string, std::string, std::less<>>;

/// Replaces ${NAME} in every string value of `j` ("$${" writes a literal "${");
/// `location` names the value the way a message would ("children[0].sprite.image").
void substitute(json& j, const Vars& vars, const Source* src, const std::string& objectPath,
                const std::string& location);

/// The included file's root after the keys beside "include" were laid over it.
// NOLINTNEXTLINE(bugprone-exception-escape): json's destructor and moves do not throw
struct Expanded {
    json obj;
    const Source* src = nullptr;
    Origins origins;
};

/// `raw` holds "include"; includes inside the included file are followed too.
/// `slot` names the including object for messages until its name is known.
Expanded expandInclude(Load& load, const json& raw, const Source* src,
                       const std::string& parentPath, std::string slot);

} // namespace pk::loader
