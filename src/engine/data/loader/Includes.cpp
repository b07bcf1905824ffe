#include "engine/data/loader/Includes.h"

#include "engine/data/SceneLoader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace pk::loader {
namespace fs = std::filesystem;

namespace {

bool isVarName(std::string_view n) {
    if (n.empty() || std::isdigit(static_cast<unsigned char>(n[0]))) return false;
    return std::all_of(n.begin(), n.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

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
        i = close;
    }
    return out;
}

} // namespace

void substitute(json& j, const Vars& vars, const Source* src, const std::string& objectPath,
                const std::string& location) {
    if (j.is_string()) {
        j = substituted(j.get_ref<const std::string&>(), vars, At{src, objectPath, location});
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i)
            substitute(j[i], vars, src, objectPath, location + "[" + std::to_string(i) + "]");
    } else if (j.is_object()) {
        for (auto& [key, value] : j.items())
            substitute(value, vars, src, objectPath, location.empty() ? key : location + "." + key);
    }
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
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(file, ec);
    for (const Source* s = src; s; s = s->includedBy)
        if (s->canonical == canonical) {
            std::vector<std::string> chain;
            for (const Source* c = src; c; c = c->includedBy)
                chain.insert(chain.begin(), c->shown);
            chain.push_back(s->shown);
            atInclude.fail("include cycle: " + joined(chain, " -> ", " -> "));
        }
    load.countInclude(atInclude);
    if (!fs::exists(file, ec))
        atInclude.fail("no file '" + name + "' (looked for " +
                       file.lexically_normal().generic_string() + ")");

    const Source& inc = load.addSource(file, src);
    json content = readJson(inc);
    if (!content.is_object())
        throw LoadError(inc.shown + ": " + slot + ": an included file holds one object, got " +
                        describe(content));
    if (auto n = content.find("name");
        !raw.contains("name") && n != content.end() && n->is_string())
        slot = parentPath + "/" + n->get<std::string>();
    substitute(content, vars, &inc, slot, "");

    Expanded e;
    if (content.contains("include")) {
        e = expandInclude(load, content, &inc, parentPath, slot);
    } else {
        e.obj = std::move(content);
        e.src = &inc;
    }
    for (auto& [key, value] : raw.items()) {
        if (key == "include" || key == "vars") continue;
        e.obj[key] = value;
        e.origins[key] = src;
    }
    return e;
}

} // namespace pk::loader
