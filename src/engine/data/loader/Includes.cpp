/*
 * Turns an object written with "include" into the object it stands for, working from the outermost
 * file inwards and laying overrides from the innermost outwards. expandInclude finds and parses
 * the named file, fills in its variables, follows a further include in the result by calling
 * itself, and then puts the including object's own keys on top. Each level leaves a Source whose
 * includedBy link serves the cycle check, and notes in Origins which file an overriding key was
 * written in, so that later messages point at the right file.
 */
#include "engine/data/loader/Includes.h"

#include "engine/data/SceneLoader.h"

#include "engine/platform/DataFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace pk::loader {
namespace fs = std::filesystem;

namespace {

// Letters, digits and '_' with no digit in front: "X1" passes, "1X" and the empty name do not.
bool isVarName(std::string_view n) {
    if (n.empty() || std::isdigit(static_cast<unsigned char>(n[0]))) return false;
    return std::all_of(n.begin(), n.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// One pass from left to right, so inserted text is not scanned again: with A = "${B}", the string
// "x${A}" becomes "x${B}" and B is never looked up. A '$' that starts neither form is copied as it
// is.
std::string substituted(const std::string& s, const Vars& vars, const At& at) {
    if (s.find('$') == std::string::npos) return s;
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 3, "$${") == 0) { // "$${" writes a literal "${"
            out += "${";
            i += 2;
            continue;
        }
        if (s.compare(i, 2, "${") != 0) {
            out += s[i];
            continue;
        }
        std::size_t close = s.find('}', i + 2);
        if (close == std::string::npos) at.fail("unclosed ${ in \"" + s + "\"");
        std::string name = s.substr(i + 2, close - i - 2);
        if (!isVarName(name)) at.fail("bad variable name ${" + name + "} in \"" + s + "\"");
        auto it = vars.find(name);
        if (it == vars.end()) {
            std::vector<std::string> given;
            for (auto& [n, v] : vars)
                given.push_back(n);
            at.fail("unknown variable ${" + name + "} (" +
                    (given.empty() ? std::string("no vars are given here")
                                   : "vars given: " + joined(given, ", ")) +
                    ")");
        }
        out += it->second;
        // The loop's own ++i then steps past the '}'.
        i = close;
    }
    return out;
}

} // namespace

namespace {

// Where a value sits below the value substitute() was given, built into words
// only for a message: most files have no ${ at all.
struct Step {
    // Steps live on the stack of the recursion, each pointing at its caller's, so a chain is valid
    // only while those calls are running.
    const Step* up;
    std::string_view key; // empty for a list item
    std::size_t index;
};

// Walks up to the root first and adds its own part on the way back, so children, then item 0, then
// sprite give "children[0].sprite".
std::string location(const std::string& base, const Step* step) {
    if (!step) return base;
    std::string up = location(base, step->up);
    if (step->key.empty()) return up + "[" + std::to_string(step->index) + "]";
    return up.empty() ? std::string(step->key) : up + "." + std::string(step->key);
}

void substituteBelow(json& j, const Vars& vars, const Source* src, const std::string& objectPath,
                     const std::string& base, const Step* step) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s.find('$') == std::string::npos) return;
        // Only string values are rewritten; the keys of an object stay as written. The result is
        // complete before it replaces the string that `s` refers to.
        j = substituted(s, vars, At{src, objectPath, location(base, step)});
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) {
            Step item{step, {}, i};
            substituteBelow(j[i], vars, src, objectPath, base, &item);
        }
    } else if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            Step member{step, key, 0};
            substituteBelow(value, vars, src, objectPath, base, &member);
        }
    }
}

} // namespace

void substitute(json& j, const Vars& vars, const Source* src, const std::string& objectPath,
                const std::string& location) {
    substituteBelow(j, vars, src, objectPath, location, nullptr);
}

Expanded expandInclude(Load& load, const json& raw, const Source* src,
                       const std::string& parentPath, std::string slot) {
    At atInclude{src, slot, "include"};
    std::string name;
    convert(raw.at("include"), atInclude, name);
    if (name.empty()) atInclude.fail("names no file");
    if (fs::path(name).is_absolute())
        atInclude.fail("'" + name + "' must be relative to the including file's folder");

    Vars vars;
    if (auto it = raw.find("vars"); it != raw.end()) {
        At atVars{src, slot, "vars"};
        if (!it->is_object()) expected(atVars, "an object of \"NAME\": \"text\"", *it);
        for (auto& [key, value] : it->items()) {
            if (!isVarName(key)) atVars.fail("bad variable name '" + key + "'");
            convert(value, atVars.member(key), vars[key]);
        }
    }

    fs::path file = src->file.parent_path() / name;
    const fs::path& canonical = load.canonical(file);
    // Compares canonical paths, so a file reached by another spelling of its path still counts as
    // the same one. Only the files that led here are searched: including one file twice side by
    // side is no cycle. The message runs from the scene file down, as in "a.json -> b.json ->
    // a.json".
    for (const Source* s = src; s; s = s->includedBy)
        if (s->canonical == canonical) {
            std::vector<std::string> chain;
            for (const Source* c = src; c; c = c->includedBy)
                chain.insert(chain.begin(), c->shown);
            chain.push_back(s->shown);
            atInclude.fail("include cycle: " + joined(chain, " -> ", " -> "));
        }
    load.countInclude(atInclude);
    std::error_code ec;
    // Either test is enough: a file missing from the file system is still accepted when
    // dataFileExists knows it.
    if (!fs::exists(file, ec) && !dataFileExists(file.string()))
        atInclude.fail("no file '" + name + "' (looked for " +
                       file.lexically_normal().generic_string() + ")");

    const Source& inc = load.addSource(file, src);
    json content = load.parsed(inc);
    if (!content.is_object())
        throw LoadError(inc.shown + ": " + slot + ": an included file holds one object, got " +
                        describe(content));
    // A name given beside "include" wins, so `slot` is kept in that case. Otherwise the included
    // file's name is taken before the variables are filled in, because substitute already needs
    // `slot` for its messages.
    if (auto n = content.find("name");
        !raw.contains("name") && n != content.end() && n->is_string())
        slot = parentPath + "/" + n->get<std::string>();
    // Has to come before the nested include is followed: that way a variable may stand in the
    // inner "include" path or in the inner "vars", which is how values are handed further down.
    // `content` is this call's own copy, so the parsed file kept by `load` stays unchanged for the
    // next use.
    substitute(content, vars, &inc, slot, "");

    Expanded e;
    if (content.contains("include")) {
        e = expandInclude(load, content, &inc, parentPath, slot);
    } else {
        e.obj = std::move(content);
        e.src = &inc;
    }
    // An override replaces the whole value under its key and merges nothing: a "sprite" with only
    // a color drops the included sprite's image. As inner levels have finished by now, the
    // outermost file has the last word, both on the value and on its origin.
    for (auto& [key, value] : raw.items()) {
        if (key == "include" || key == "vars") continue;
        e.obj[key] = value;
        e.origins[key] = src;
    }
    return e;
}

} // namespace pk::loader
