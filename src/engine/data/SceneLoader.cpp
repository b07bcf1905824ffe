#include "engine/data/SceneLoader.h"

#include "engine/data/AssetCatalogue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace pk {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// A file read during one load: the real path (includes are found beside it) and
// the name messages use. `includedBy` leads back to the scene file.
struct Source {
    fs::path file;
    fs::path canonical;
    std::string shown;
    const Source* includedBy = nullptr;
};

// One key of one object: where a message about its value points.
struct At {
    const Source* src;
    std::string path;
    std::string key;

    [[noreturn]] void fail(const std::string& reason) const {
        throw LoadError(src->shown + ": " + path + ": key '" + key + "': " + reason);
    }
    At item(std::size_t i) const { return {src, path, key + "[" + std::to_string(i) + "]"}; }
    At member(std::string_view k) const { return {src, path, key + "." + std::string(k)}; }
};

std::string show(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string describe(const json& v) {
    switch (v.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::boolean:
        return v.get<bool>() ? "true" : "false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
        return "an integer";
    case json::value_t::number_float:
        return "a number with a fraction";
    case json::value_t::string:
        return "a string";
    case json::value_t::array:
        return "a list of " + std::to_string(v.size());
    case json::value_t::object:
        return "an object";
    default:
        return "something else";
    }
}

[[noreturn]] void expected(const At& at, std::string_view what, const json& v) {
    at.fail("expected " + std::string(what) + ", got " + describe(v));
}

std::string joined(const std::vector<std::string>& items, std::string_view last = " and ",
                   std::string_view between = ", ") {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? last : between;
        out += items[i];
    }
    return out;
}

// Case-insensitive edit distance, for "did you mean" hints on misspelt keys.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t up = row[j];
            bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (same ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

// ---------------------------------------------------------------------------
// Values

void convert(const json& v, const At& at, bool& out) {
    if (!v.is_boolean()) expected(at, "true or false", v);
    out = v.get<bool>();
}

void convert(const json& v, const At& at, int& out) {
    if (!v.is_number_integer()) expected(at, "an integer", v);
    bool outside = v.is_number_unsigned()
                       ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                       : (v.get<std::int64_t>() < INT_MIN || v.get<std::int64_t>() > INT_MAX);
    if (outside) at.fail("the integer " + v.dump() + " is out of range");
    out = v.get<int>();
}

void convert(const json& v, const At& at, float& out) {
    if (!v.is_number()) expected(at, "a number", v);
    double d = v.get<double>();
    if (std::abs(d) > FLT_MAX) at.fail("the number " + v.dump() + " is out of range");
    out = static_cast<float>(d);
}

void convert(const json& v, const At& at, std::string& out) {
    if (!v.is_string()) expected(at, "a string", v);
    out = v.get<std::string>();
}

void convert(const json& v, const At& at, Vec2& out) {
    if (!v.is_array() || v.size() != 2) expected(at, "[x, y]", v);
    convert(v[0], at.item(0), out.x);
    convert(v[1], at.item(1), out.y);
}

// [x, y] keeps the z already in `out` (0 for places, 1 for scales).
void convert(const json& v, const At& at, Vec3& out) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) expected(at, "[x, y] or [x, y, z]", v);
    convert(v[0], at.item(0), out.x);
    convert(v[1], at.item(1), out.y);
    if (v.size() == 3) convert(v[2], at.item(2), out.z);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void convert(const json& v, const At& at, Color& out) {
    static constexpr std::string_view kForms =
        "a colour: [r, g, b] or [r, g, b, a] with each 0..1, or \"#rrggbb\" or \"#rrggbbaa\"";
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            at.fail("bad colour \"" + s + "\": expected " + std::string(kForms));
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) at.fail("bad colour \"" + s + "\": not a hex digit");
            c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return;
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4) expected(at, kForms, v);
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
        convert(v[i], at.item(i), c[i]);
        if (c[i] < 0 || c[i] > 1)
            at.item(i).fail("bad colour: components run from 0 to 1, got " + show(c[i]));
    }
    out = {c[0], c[1], c[2], c[3]};
}

// ---------------------------------------------------------------------------
// Objects of keys

using Origins = std::map<std::string, const Source*, std::less<>>;

// Reads the keys of one JSON object. Every key the loader understands is asked
// for; `done` then rejects whatever is left, so a misspelt key never goes unseen.
class Keys {
public:
    /// `obj` null: no keys (a part written as `true`). `origins`: keys that came
    /// from another file (the overrides beside an include).
    Keys(const json* obj, const Source* src, std::string path, std::string prefix = {},
         const Origins* origins = nullptr)
        : m_obj(obj), m_src(src), m_path(std::move(path)), m_prefix(std::move(prefix)),
          m_origins(origins) {}

    const std::string& path() const { return m_path; }
    const Source* sourceOf(std::string_view key) const {
        if (m_origins)
            if (auto it = m_origins->find(key); it != m_origins->end()) return it->second;
        return m_src;
    }
    At at(std::string_view key) const {
        return {sourceOf(key), m_path, m_prefix + std::string(key)};
    }

    const json* get(std::string_view key) {
        m_asked.emplace(key);
        if (!m_obj) return nullptr;
        auto it = m_obj->find(std::string(key));
        return it == m_obj->end() ? nullptr : &*it;
    }
    const json& need(std::string_view key, std::string_view why = "this key is required") {
        if (const json* v = get(key)) return *v;
        // A misspelling of the key says more than its absence.
        if (m_obj)
            for (auto& [present, value] : m_obj->items())
                if (editDistance(present, key) < 3)
                    at(present).fail("unknown key (did you mean '" + std::string(key) + "'?)");
        at(key).fail("missing: " + std::string(why));
    }
    template <class T> bool read(std::string_view key, T& out) {
        const json* v = get(key);
        if (v) convert(*v, at(key), out);
        return v != nullptr;
    }

    void done() const {
        if (!m_obj) return;
        for (auto& [key, value] : m_obj->items()) {
            if (m_asked.count(key)) continue;
            std::string hint;
            std::size_t best = 3;
            for (const std::string& known : m_asked)
                if (std::size_t d = editDistance(key, known); d < best) {
                    best = d;
                    hint = " (did you mean '" + known + "'?)";
                }
            at(key).fail("unknown key" + hint);
        }
    }

private:
    const json* m_obj;
    const Source* m_src;
    std::string m_path;
    std::string m_prefix;
    const Origins* m_origins;
    std::set<std::string, std::less<>> m_asked;
};

// A part's keys; nothing when the part is absent or `false`. `true` is the part
// with all its defaults.
std::optional<Keys> part(Keys& object, std::string_view name) {
    const json* v = object.get(name);
    if (!v) return std::nullopt;
    std::string path = object.path() + "/" + std::string(name);
    if (v->is_boolean()) {
        if (!v->get<bool>()) return std::nullopt;
        return Keys(nullptr, object.sourceOf(name), path);
    }
    if (!v->is_object()) expected(object.at(name), "an object of the part's keys, or true", *v);
    return Keys(v, object.sourceOf(name), path);
}

template <class T> void inRange(Keys& k, std::string_view key, T value, T lo, T hi) {
    if (value < lo || value > hi)
        k.at(key).fail("must be from " + show(lo) + " to " + show(hi) + ", got " + show(value));
}

void notNegative(Keys& k, std::string_view key, Vec2 v) {
    if (v.x < 0 || v.y < 0)
        k.at(key).fail("sizes can't be negative (mirror with flipX / flipY or the scale)");
}

const json& list(const json& v, const At& at, std::string_view ofWhat) {
    if (!v.is_array()) expected(at, "a list of " + std::string(ofWhat), v);
    return v;
}

// ---------------------------------------------------------------------------
// ${VAR} substitution

using Vars = std::map<std::string, std::string, std::less<>>;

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

// Substitutes in every string value of a file's tree; `location` names the
// value the way a message would ("children[0].sprite.image").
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

// ---------------------------------------------------------------------------
// One load

// The included file's root after the keys beside "include" were laid over it.
struct Expanded {
    json obj;
    const Source* src = nullptr;
    Origins origins;
};

class Build {
public:
    Build(const std::string& dataDir, const ScriptRegistry& registry)
        : m_dataDir(dataDir), m_registry(registry), m_assets(dataDir) {}

    std::unique_ptr<Scene> run(const fs::path& file, Clock& clock,
                               const std::string* expectedName) {
        const Source& src = addSource(file, nullptr);
        std::error_code ec;
        if (!fs::exists(file, ec)) throw LoadError(src.shown + ": no such scene file");
        json root = readJson(src);
        if (!root.is_object())
            throw LoadError(src.shown + ": expected the scene as an object, got " + describe(root));
        // The scene file has no vars, but a stray ${X} is as wrong there as anywhere.
        substitute(root, {}, &src, "/", "");

        Keys top(&root, &src, "/");
        std::string name;
        convert(top.need("name", "a scene needs a name"), top.at("name"), name);
        if (expectedName && name != *expectedName)
            top.at("name").fail("the scene in " + file.filename().string() + " must be named '" +
                                *expectedName + "', not '" + name + "'");
        const json& objects = list(top.need("objects"), top.at("objects"), "objects");
        const json* paths = top.get("paths");
        std::string comment;
        top.read("comment", comment);
        top.done();

        auto scene = std::make_unique<Scene>(name, clock);
        m_scene = scene.get();
        if (paths) readPaths(*paths, top.at("paths"));
        for (std::size_t i = 0; i < objects.size(); ++i)
            buildObject(objects[i], top.at("objects").item(i), nullptr, "");
        for (auto& finish : m_deferred)
            finish();
        return scene;
    }

private:
    const Source& addSource(const fs::path& file, const Source* includedBy) {
        std::error_code ec;
        Source s;
        s.file = file;
        s.canonical = fs::weakly_canonical(file, ec);
        if (ec) s.canonical = fs::absolute(file, ec).lexically_normal();
        fs::path data = fs::weakly_canonical(m_dataDir, ec);
        fs::path rel = s.canonical.lexically_relative(data);
        bool inside = !ec && !rel.empty() && *rel.begin() != "..";
        s.shown = inside ? rel.generic_string() : file.lexically_normal().generic_string();
        s.includedBy = includedBy;
        return m_sources.emplace_back(std::move(s));
    }

    static json readJson(const Source& src) {
        std::error_code ec;
        if (fs::is_directory(src.file, ec))
            throw LoadError(src.shown + ": is a folder, not a file");
        std::ifstream in(src.file, std::ios::binary);
        if (!in) throw LoadError(src.shown + ": cannot open the file");
        std::ostringstream buffer;
        buffer << in.rdbuf();
        std::string text = buffer.str();

        // nlohmann keeps the last of two equal keys; in a scene file that hides a mistake.
        std::vector<std::set<std::string>> open;
        json::parser_callback_t onEvent = [&](int, json::parse_event_t event, json& parsed) {
            if (event == json::parse_event_t::object_start) {
                open.emplace_back();
            } else if (event == json::parse_event_t::object_end) {
                if (!open.empty()) open.pop_back();
            } else if (event == json::parse_event_t::key && !open.empty()) {
                const std::string& key = parsed.get_ref<const std::string&>();
                if (!open.back().insert(key).second)
                    throw LoadError(src.shown + ": key '" + key + "' appears twice in one object");
            }
            return true;
        };
        try {
            return json::parse(text, onEvent);
        } catch (const json::parse_error& e) {
            throw LoadError(src.shown + ": " + position(text, e.byte) +
                            ": malformed JSON: " + reason(e.what()));
        }
    }

    // "line L, column C" of the last byte the parser read (`byte` counts from 1).
    static std::string position(const std::string& text, std::size_t byte) {
        std::size_t at = std::min(byte, text.size());
        if (at == 0) return "line 1, column 1";
        std::size_t last = at - 1;
        std::size_t line =
            1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + last, '\n'));
        std::size_t lineStart = last == 0 ? 0 : text.rfind('\n', last - 1);
        std::size_t column =
            lineStart == std::string::npos || last == 0 ? last + 1 : last - lineStart;
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    // The parser's own words without its prefix and its own position.
    static std::string reason(const std::string& what) {
        std::size_t col = what.find("column ");
        std::size_t colon = col == std::string::npos ? what.find("] ") : what.find(": ", col);
        if (colon == std::string::npos) return what;
        return what.substr(colon + 2);
    }

    // --- Includes ---------------------------------------------------------

    // `slot` names the including object for messages until its name is known.
    Expanded expandInclude(const json& raw, const Source* src, const std::string& parentPath,
                           std::string slot) {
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
        if (!fs::is_regular_file(file, ec))
            atInclude.fail("no file '" + name + "' (looked for " +
                           file.lexically_normal().generic_string() + ")");

        const Source& inc = addSource(file, src);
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
            e = expandInclude(content, &inc, parentPath, slot);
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

    // --- Objects ----------------------------------------------------------

    void buildObject(const json& raw, const At& slotAt, SceneObject* parent,
                     const std::string& parentPath) {
        if (!raw.is_object()) expected(slotAt, "an object", raw);
        std::string slot = parentPath + "/" + slotAt.key;
        if (auto n = raw.find("name"); n != raw.end() && n->is_string())
            slot = parentPath + "/" + n->get<std::string>();

        const json* obj = &raw;
        const Source* src = slotAt.src;
        Expanded expanded;
        if (raw.contains("include")) {
            expanded = expandInclude(raw, src, parentPath, slot);
            obj = &expanded.obj;
            src = expanded.src;
        }

        Keys k(obj, src, parentPath + "/" + slotAt.key, {}, &expanded.origins);
        std::string name;
        convert(k.need("name", "every object needs a name"), k.at("name"), name);
        if (name.empty()) k.at("name").fail("an object's name can't be empty");

        SceneObject& o = m_scene->create(name, parent);
        Keys keys(obj, src, o.path(), {}, &expanded.origins);
        keys.get("name");
        readObjectKeys(keys, o);

        const json* children = keys.get("children");
        keys.done();
        if (children) {
            At at = keys.at("children");
            list(*children, at, "objects");
            for (std::size_t i = 0; i < children->size(); ++i)
                buildObject((*children)[i], at.item(i), &o, o.path());
        }
    }

    void readObjectKeys(Keys& k, SceneObject& o) {
        std::string text;
        if (k.read("tag", text)) o.setTag(text);
        bool flag = true;
        if (k.read("active", flag)) o.setActive(flag);
        Vec3 v;
        if (k.read("position", v)) o.setLocalPosition(v);
        v = {1, 1, 1};
        if (k.read("scale", v)) o.setLocalScale(v);
        if (const json* r = k.get("rotation")) {
            Vec3 euler;
            if (r->is_number())
                convert(*r, k.at("rotation"), euler.z);
            else if (r->is_array() && r->size() == 3)
                convert(*r, k.at("rotation"), euler);
            else
                expected(k.at("rotation"), "degrees about z, or [x, y, z] in degrees", *r);
            o.setLocalEuler(euler);
        }
        k.read("ui", o.ui);
        if (k.read("survives", o.survivesSceneLoad) && o.survivesSceneLoad && o.parent())
            k.at("survives").fail("only a top-level object can survive a scene load");
        k.read("comment", text);

        readSprite(k, o);
        if (auto p = part(k, "toolkitSprite")) {
            ToolkitSprite t;
            p->read("color", t.color);
            p->done();
            o.toolkitSprite = t;
        }
        if (auto p = part(k, "textMesh")) {
            TextMesh t;
            p->read("text", t.text);
            p->read("visible", t.visible);
            if (p->read("size", t.size) && t.size < 0) p->at("size").fail("can't be negative");
            p->read("color", t.color);
            p->read("order", t.order);
            p->done();
            o.textMesh = t;
        }
        if (auto p = part(k, "uiText")) {
            UiText t;
            p->read("text", t.text);
            p->read("visible", t.visible);
            if (p->read("size", t.size) && t.size < 0) p->at("size").fail("can't be negative");
            p->read("color", t.color);
            p->done();
            o.uiText = t;
        }
        readFillImage(k, o);
        readButton(k, o);
        readHitAreas(k, o);
        if (auto p = part(k, "rigidBody2d")) {
            RigidBody2D b;
            p->read("gravityScale", b.gravityScale);
            p->read("kinematic", b.kinematic);
            p->done();
            o.rigidBody2d = b;
        }
        if (auto p = part(k, "sound")) {
            SoundSource s;
            p->read("clip", s.clip);
            if (p->read("volume", s.volume)) inRange(*p, "volume", s.volume, 0.0f, 1.0f);
            p->read("loop", s.loop);
            p->read("playOnAwake", s.playOnAwake);
            p->done();
            o.sound = s;
        }
        readParticles(k, o);
        readAnimator(k, o);
        if (auto p = part(k, "camera")) {
            Camera c;
            if (p->read("zoom", c.zoom) && c.zoom <= 0)
                p->at("zoom").fail("must be above 0, got " + show(c.zoom));
            p->done();
            o.camera = c;
        }
        readScripts(k, o);
    }

    // A picture named relative to the data folder; it must be there.
    void checkImage(const std::string& image, const At& at) {
        fs::path p(image);
        bool escapes = std::any_of(p.begin(), p.end(), [](const fs::path& c) { return c == ".."; });
        if (p.is_absolute() || escapes)
            at.fail("'" + image + "' must be a path inside the data folder, like \"art/x.svg\"");
        if (!m_assets.exists(image))
            at.fail("no picture file '" + image + "' (looked for " + m_assets.fullPath(image) +
                    ")");
    }

    // The size a picture part gets: given, or the SVG's own, or 1 x 1 for a plain rectangle.
    Vec2 pictureSize(Keys& p, const std::string& image, Vec2 fallback) {
        Vec2 size = fallback;
        if (p.read("size", size)) {
            notNegative(p, "size", size);
            return size;
        }
        if (image.empty()) return size;
        auto own = m_assets.worldSize(image);
        if (!own)
            p.at("image").fail("can't tell the size of '" + image +
                               "' (its <svg> has no width/height or viewBox): give a \"size\"");
        return *own;
    }

    void readSprite(Keys& k, SceneObject& o) {
        auto p = part(k, "sprite");
        if (!p) return;
        Sprite s;
        if (p->read("image", s.image) && !s.image.empty()) checkImage(s.image, p->at("image"));
        s.size = pictureSize(*p, s.image, s.size);
        p->read("pivot", s.pivot);
        p->read("visible", s.visible);
        p->read("order", s.order);
        p->read("color", s.color);
        p->read("flipX", s.flipX);
        p->read("flipY", s.flipY);
        if (p->read("dissolve", s.dissolve)) inRange(*p, "dissolve", s.dissolve, 0.0f, 1.0f);
        p->read("jelly", s.jelly);
        p->read("mask", s.mask);
        p->done();
        o.sprite = s;
    }

    void readFillImage(Keys& k, SceneObject& o) {
        auto p = part(k, "fillImage");
        if (!p) return;
        FillImage f;
        if (p->read("image", f.image) && !f.image.empty()) checkImage(f.image, p->at("image"));
        f.size = pictureSize(*p, f.image, f.size);
        if (p->read("amount", f.amount)) inRange(*p, "amount", f.amount, 0.0f, 1.0f);
        p->read("visible", f.visible);
        p->read("color", f.color);
        p->read("horizontal", f.horizontal);
        p->done();
        o.fillImage = f;
    }

    void readButton(Keys& k, SceneObject& o) {
        auto p = part(k, "button");
        if (!p) return;
        Button b;
        p->read("enabled", b.enabled);
        std::optional<std::string> target, argument;
        if (const json* v = p->get("target")) target = refName(*v, p->at("target"), true);
        if (const json* v = p->get("argument")) argument = refName(*v, p->at("argument"), true);
        p->read("method", b.method);
        p->done();
        o.button = b;

        At atTarget = p->at("target"), atArgument = p->at("argument"), atMethod = p->at("method");
        SceneObject* self = &o;
        m_deferred.push_back([=, this] {
            Button& button = *self->button;
            if (target) button.target = resolve(*target, atTarget);
            if (argument) button.argument = resolve(*argument, atArgument);
            if (button.method.empty()) return;
            if (!button.target) atTarget.fail("missing: a button with a method needs a target");
            checkMethod(*button.target, button.method, atMethod);
        });
    }

    void readHitAreas(Keys& k, SceneObject& o) {
        if (auto p = part(k, "boxHit")) {
            BoxHit h;
            p->read("center", h.center);
            if (p->read("size", h.size) && (h.size.x < 0 || h.size.y < 0 || h.size.z < 0))
                p->at("size").fail("sizes can't be negative");
            p->read("enabled", h.enabled);
            p->done();
            o.boxHit = h;
        }
        if (auto p = part(k, "box2dHit")) {
            Box2DHit h;
            bool sized = p->read("size", h.size);
            bool placed = p->read("offset", h.offset);
            if (sized) notNegative(*p, "size", h.size);
            if (!sized && o.sprite) {
                // Covers the picture, wherever its pivot puts it.
                h.size = o.sprite->size;
                if (!placed)
                    h.offset = {(0.5f - o.sprite->pivot.x) * h.size.x,
                                (0.5f - o.sprite->pivot.y) * h.size.y};
            }
            p->read("enabled", h.enabled);
            p->done();
            o.box2dHit = h;
        }
        if (auto p = part(k, "capsuleHit")) {
            CapsuleHit h;
            p->read("center", h.center);
            if (p->read("radius", h.radius) && h.radius < 0)
                p->at("radius").fail("can't be negative");
            if (p->read("height", h.height) && h.height < 0)
                p->at("height").fail("can't be negative");
            if (const json* d = p->get("direction")) {
                if (d->is_string()) {
                    std::string axis = d->get<std::string>();
                    if (axis != "x" && axis != "y" && axis != "z")
                        p->at("direction")
                            .fail("expected \"x\", \"y\" or \"z\", got \"" + axis + "\"");
                    h.direction = axis[0] - 'x';
                } else {
                    convert(*d, p->at("direction"), h.direction);
                    inRange(*p, "direction", h.direction, 0, 2);
                }
            }
            p->read("enabled", h.enabled);
            p->done();
            o.capsuleHit = h;
        }
        if (auto p = part(k, "polygonHit")) {
            PolygonHit h;
            p->read("offset", h.offset);
            const json& pts = list(p->need("points", "a polygon needs its corners"),
                                   p->at("points"), "[x, y] corners");
            if (pts.size() < 3)
                p->at("points").fail("a polygon needs at least 3 corners, got " +
                                     std::to_string(pts.size()));
            for (std::size_t i = 0; i < pts.size(); ++i)
                convert(pts[i], p->at("points").item(i), h.points.emplace_back());
            p->read("enabled", h.enabled);
            p->done();
            o.polygonHit = h;
        }
    }

    void readParticles(Keys& k, SceneObject& o) {
        auto p = part(k, "particles");
        if (!p) return;
        ParticleEmitter e;
        if (p->read("image", e.image) && !e.image.empty()) checkImage(e.image, p->at("image"));
        if (p->read("rate", e.rate) && e.rate < 0) p->at("rate").fail("can't be negative");
        if (p->read("burst", e.burst) && e.burst < 0) p->at("burst").fail("can't be negative");
        if (p->read("duration", e.duration) && e.duration < 0)
            p->at("duration").fail("can't be negative");
        p->read("loop", e.loop);
        auto pair = [&](std::string_view lo, float& min, std::string_view hi, float& max) {
            p->read(lo, min);
            p->read(hi, max);
            if (min > max)
                p->at(lo).fail("is above " + std::string(hi) + " (" + show(min) + " > " +
                               show(max) + ")");
        };
        pair("lifeMin", e.lifeMin, "lifeMax", e.lifeMax);
        if (e.lifeMin < 0) p->at("lifeMin").fail("can't be negative");
        pair("speedMin", e.speedMin, "speedMax", e.speedMax);
        p->read("angleMin", e.angleMin);
        p->read("angleMax", e.angleMax);
        p->read("gravity", e.gravity);
        if (p->read("radius", e.radius) && e.radius < 0) p->at("radius").fail("can't be negative");
        if (p->read("maxParticles", e.maxParticles) && e.maxParticles < 1)
            p->at("maxParticles").fail("must be at least 1");
        p->read("sizeStart", e.sizeStart);
        p->read("sizeEnd", e.sizeEnd);
        p->read("startColor", e.startColor);
        p->read("endColor", e.endColor);
        p->read("order", e.order);
        p->read("playOnAwake", e.playOnAwake);
        p->done();
        o.particles = e;
    }

    void readAnimator(Keys& k, SceneObject& o) {
        auto p = part(k, "animator");
        if (!p) return;
        Animator a;
        p->read("enabled", a.enabled);
        if (p->read("crossFade", a.crossFade) && a.crossFade < 0)
            p->at("crossFade").fail("can't be negative");
        std::set<std::string, std::less<>> names;
        if (const json* states = p->get("states")) {
            list(*states, p->at("states"), "states");
            for (std::size_t i = 0; i < states->size(); ++i) {
                const json& sj = (*states)[i];
                At at = p->at("states").item(i);
                if (!sj.is_object()) expected(at, "a state object", sj);
                Keys s(&sj, at.src, p->path(), at.key + ".");
                Animator::State& st = a.states.emplace_back();
                convert(s.need("name", "a state needs a name"), s.at("name"), st.name);
                if (!names.insert(st.name).second)
                    s.at("name").fail("two states are named '" + st.name + "'");
                if (s.read("length", st.length) && st.length <= 0)
                    s.at("length").fail("must be above 0, got " + show(st.length));
                s.read("loop", st.loop);
                if (const json* tracks = s.get("tracks")) {
                    list(*tracks, s.at("tracks"), "tracks");
                    for (std::size_t j = 0; j < tracks->size(); ++j)
                        readTrack((*tracks)[j], s.at("tracks").item(j), st, o);
                }
                if (const json* events = s.get("events")) {
                    list(*events, s.at("events"), "events");
                    for (std::size_t j = 0; j < events->size(); ++j) {
                        const json& ej = (*events)[j];
                        At eat = s.at("events").item(j);
                        if (!ej.is_object()) expected(eat, "an event object", ej);
                        Keys ek(&ej, eat.src, p->path(), eat.key + ".");
                        Animator::Event& ev = st.events.emplace_back();
                        convert(ek.need("time"), ek.at("time"), ev.time);
                        checkTime(ev.time, st, ek.at("time"));
                        convert(ek.need("method"), ek.at("method"), ev.method);
                        ek.done();
                    }
                }
                s.done();
            }
        }
        if (const json* params = p->get("parameters")) {
            if (!params->is_object())
                expected(p->at("parameters"), "an object of \"name\": true/false", *params);
            for (auto& [name, value] : params->items())
                convert(value, p->at("parameters").member(name), a.parameters[name]);
        }
        if (const json* transitions = p->get("transitions")) {
            list(*transitions, p->at("transitions"), "transitions");
            for (std::size_t i = 0; i < transitions->size(); ++i) {
                const json& tj = (*transitions)[i];
                At at = p->at("transitions").item(i);
                if (!tj.is_object()) expected(at, "a transition object", tj);
                Keys t(&tj, at.src, p->path(), at.key + ".");
                Animator::Transition& tr = a.transitions.emplace_back();
                if (t.read("from", tr.from) && !names.count(tr.from))
                    t.at("from").fail("no state is named '" + tr.from + "'");
                convert(t.need("to"), t.at("to"), tr.to);
                if (!names.count(tr.to)) t.at("to").fail("no state is named '" + tr.to + "'");
                if (t.read("parameter", tr.parameter) && !a.parameters.count(tr.parameter))
                    t.at("parameter").fail("'" + tr.parameter + "' is not in the parameters");
                t.read("value", tr.value);
                t.read("atEnd", tr.atEnd);
                // Without either it would fire every frame, over and over.
                if (tr.parameter.empty() && !tr.atEnd)
                    at.fail("a transition needs a \"parameter\" or \"atEnd\": true");
                t.done();
            }
        }
        if (p->read("current", a.current)) {
            if (!names.count(a.current))
                p->at("current").fail("no state is named '" + a.current + "'");
        } else if (!a.states.empty()) {
            a.current = a.states.front().name;
        }
        p->done();
        o.animator = a;
    }

    static void checkTime(float time, const Animator::State& st, const At& at) {
        if (time < 0 || time > st.length)
            at.fail("must be within the state's " + show(st.length) + " s, got " + show(time));
    }

    void readTrack(const json& tj, const At& at, Animator::State& st, SceneObject& o) {
        using Property = Animator::Property;
        static constexpr std::pair<std::string_view, Property> kProperties[] = {
            {"x", Property::X},
            {"y", Property::Y},
            {"z", Property::Z},
            {"rotationZ", Property::RotationZ},
            {"rotationY", Property::RotationY},
            {"scaleX", Property::ScaleX},
            {"scaleY", Property::ScaleY},
            {"alpha", Property::Alpha},
            {"image", Property::Image},
        };
        if (!tj.is_object()) expected(at, "a track object", tj);
        Keys t(&tj, at.src, o.path() + "/animator", at.key + ".");
        Animator::Track& track = st.tracks.emplace_back();
        t.read("target", track.target);
        std::string property;
        convert(t.need("property", "a track needs the property it drives"), t.at("property"),
                property);
        auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                  [&](auto& kp) { return kp.first == property; });
        if (known == std::end(kProperties)) {
            std::vector<std::string> all;
            for (auto& kp : kProperties)
                all.emplace_back(kp.first);
            t.at("property")
                .fail("unknown property '" + property + "' (one of " + joined(all, " or ") + ")");
        }
        track.property = known->second;
        bool images = track.property == Property::Image;
        const char* key = images ? "images" : "keys";
        const json& frames =
            list(t.need(key, images ? "an image track needs its images" : "a track needs its keys"),
                 t.at(key), images ? "[time, \"art/x.svg\"]" : "[time, value]");
        if (frames.empty()) t.at(key).fail("a track needs at least one key");
        float last = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            At kat = t.at(key).item(i);
            const json& f = frames[i];
            if (!f.is_array() || f.size() != 2)
                expected(kat, images ? "[time, \"art/x.svg\"]" : "[time, value]", f);
            float time = 0;
            convert(f[0], kat.item(0), time);
            checkTime(time, st, kat.item(0));
            if (i > 0 && time < last) kat.item(0).fail("keys must be in time order");
            last = time;
            if (images) {
                std::string image;
                convert(f[1], kat.item(1), image);
                checkImage(image, kat.item(1));
                track.images.push_back({time, image});
            } else {
                float value = 0;
                convert(f[1], kat.item(1), value);
                track.keys.push_back({time, value});
            }
        }
        t.done();

        // The target is a path of child names below the animated object.
        At atTarget = t.at("target");
        std::string target = track.target;
        bool needsSprite = track.property == Property::Alpha || images;
        SceneObject* self = &o;
        m_deferred.push_back([=] {
            SceneObject* cur = self;
            std::string_view rest = target;
            while (!rest.empty()) {
                std::size_t slash = rest.find('/');
                std::string_view step = rest.substr(0, slash);
                rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
                SceneObject* next = nullptr;
                for (std::size_t c = 0; c < cur->childCount() && !next; ++c)
                    if (cur->child(c).name() == step) next = &cur->child(c);
                if (!next)
                    atTarget.fail("no child '" + std::string(step) + "' under " + cur->path());
                cur = next;
            }
            if (needsSprite && !cur->sprite)
                atTarget.fail(cur->path() + " has no sprite for this track to change");
        });
    }

    // --- Scripts ----------------------------------------------------------

    void readScripts(Keys& k, SceneObject& o) {
        const json* scripts = k.get("scripts");
        if (!scripts) return;
        At atList = k.at("scripts");
        list(*scripts, atList, "scripts");
        for (std::size_t i = 0; i < scripts->size(); ++i) {
            const json& sj = (*scripts)[i];
            At at = atList.item(i);
            // "Mover" is short for {"type": "Mover"}.
            json shorthand;
            const json* entry = &sj;
            if (sj.is_string()) {
                shorthand = json{{"type", sj}};
                entry = &shorthand;
            } else if (!sj.is_object()) {
                expected(at, "{\"type\": \"ScriptType\", \"fields\": {...}}", sj);
            }
            Keys s(entry, at.src, o.path(), at.key + ".");
            std::string typeName;
            convert(s.need("type", "a script needs its type"), s.at("type"), typeName);
            const ScriptType* type = m_registry.find(typeName);
            if (!type) s.at("type").fail("unknown script type '" + typeName + "'");
            std::unique_ptr<Script> script = type->create();
            s.read("enabled", script->enabled);
            const json* fields = s.get("fields");
            s.done();

            std::vector<std::function<void(Script&)>> late; // object references
            if (fields) {
                if (!fields->is_object())
                    expected(s.at("fields"), "an object of \"field\": value", *fields);
                Keys f(fields, at.src, o.path() + "/" + typeName);
                for (auto& [name, field] : type->fields)
                    if (const json* v = f.get(name)) setField(*script, field, *v, f.at(name), late);
                f.done();
            }
            Script& attached = o.attach(std::move(script));
            for (auto& set : late)
                m_deferred.push_back([&attached, set = std::move(set)] { set(attached); });
        }
    }

    template <class T> static std::vector<T> listOf(const json& v, const At& at, const char* what) {
        list(v, at, what);
        std::vector<T> out(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            T item{};
            convert(v[i], at.item(i), item);
            out[i] = item;
        }
        return out;
    }

    void setField(Script& script, const ScriptType::Field& field, const json& v, const At& at,
                  std::vector<std::function<void(Script&)>>& late) {
        switch (field.kind) {
        case FieldKind::Bool: {
            bool b = false;
            convert(v, at, b);
            field.set(script, FieldValue(std::in_place_type<bool>, b));
            return;
        }
        case FieldKind::Int: {
            int n = 0;
            convert(v, at, n);
            field.set(script, FieldValue(std::in_place_type<int>, n));
            return;
        }
        case FieldKind::Float: {
            float x = 0;
            convert(v, at, x);
            field.set(script, FieldValue(std::in_place_type<float>, x));
            return;
        }
        case FieldKind::String: {
            std::string s;
            convert(v, at, s);
            field.set(script, FieldValue(std::in_place_type<std::string>, std::move(s)));
            return;
        }
        case FieldKind::BoolList:
            field.set(script, FieldValue(listOf<bool>(v, at, "true/false")));
            return;
        case FieldKind::IntList:
            field.set(script, FieldValue(listOf<int>(v, at, "integers")));
            return;
        case FieldKind::FloatList:
            field.set(script, FieldValue(listOf<float>(v, at, "numbers")));
            return;
        case FieldKind::StringList:
            field.set(script, FieldValue(listOf<std::string>(v, at, "strings")));
            return;
        case FieldKind::Object: {
            if (v.is_null()) {
                field.set(script, FieldValue(std::in_place_type<SceneObject*>, nullptr));
                return;
            }
            std::string name = refName(v, at, false);
            late.push_back([this, name, at, set = field.set](Script& s) {
                set(s, FieldValue(std::in_place_type<SceneObject*>, resolve(name, at)));
            });
            return;
        }
        case FieldKind::ObjectList: {
            list(v, at, "references {\"ref\": \"name\"}");
            std::vector<std::string> names;
            for (std::size_t i = 0; i < v.size(); ++i)
                names.push_back(refName(v[i], at.item(i), false));
            late.push_back([this, names, at, set = field.set](Script& s) {
                std::vector<SceneObject*> objects;
                for (std::size_t i = 0; i < names.size(); ++i)
                    objects.push_back(resolve(names[i], at.item(i)));
                set(s, FieldValue(std::move(objects)));
            });
            return;
        }
        }
    }

    // --- References -------------------------------------------------------

    // The name in {"ref": "name"} (or a bare "name" where that is allowed).
    static std::string refName(const json& v, const At& at, bool plainNameAllowed) {
        if (plainNameAllowed && v.is_string()) return v.get<std::string>();
        if (!v.is_object())
            expected(at,
                     plainNameAllowed ? "an object's name or {\"ref\": \"name\"}"
                                      : "a reference {\"ref\": \"name\"}",
                     v);
        Keys r(&v, at.src, at.path, at.key + ".");
        std::string name;
        convert(r.need("ref", "a reference names its object"), r.at("ref"), name);
        r.done();
        return name;
    }

    // Any object of the new scene, active or not, named exactly `name`; one only.
    SceneObject* resolve(const std::string& name, const At& at) const {
        std::vector<SceneObject*> all = m_scene->findAll(name);
        if (all.empty()) at.fail("no object in the scene is named '" + name + "'");
        if (all.size() > 1) {
            std::vector<std::string> paths;
            for (SceneObject* o : all)
                paths.push_back(o->path());
            at.fail(std::to_string(all.size()) + " objects claim the reference '" + name +
                    "': " + joined(paths));
        }
        return all.front();
    }

    static void checkMethod(const SceneObject& target, const std::string& method, const At& at) {
        std::vector<std::string> types;
        for (std::size_t i = 0; i < target.scriptCount(); ++i) {
            const Script& s = target.script(i);
            if (s.type() && s.type()->method(method)) return;
            types.emplace_back(s.typeName());
        }
        at.fail("no script on " + target.path() + " has the method '" + method + "' (" +
                (types.empty() ? std::string("it has no scripts")
                               : "its scripts: " + joined(types, ", ")) +
                ")");
    }

    // --- Paths ------------------------------------------------------------

    void readPaths(const json& paths, const At& at) {
        if (!paths.is_object()) expected(at, "an object of \"name\": [[x, y], ...]", paths);
        for (auto& [name, points] : paths.items()) {
            At p = at.member(name);
            list(points, p, "[x, y] or [x, y, z] points");
            if (points.empty()) p.fail("a path needs at least one point");
            std::vector<Vec3> out;
            for (std::size_t i = 0; i < points.size(); ++i)
                convert(points[i], p.item(i), out.emplace_back());
            m_scene->paths[name] = std::move(out);
        }
    }

    std::string m_dataDir;
    const ScriptRegistry& m_registry;
    AssetCatalogue m_assets;
    std::deque<Source> m_sources;
    Scene* m_scene = nullptr;
    // Run once the whole tree stands: references, then the checks that need them.
    std::vector<std::function<void()>> m_deferred;
};

bool plainSceneName(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos;
}

} // namespace

SceneLoader::SceneLoader(std::string dataDir, const ScriptRegistry& registry)
    : m_dataDir(std::move(dataDir)), m_registry(&registry) {}

std::unique_ptr<Scene> SceneLoader::load(const std::string& name, Clock& clock) const {
    // A scene name is a plain file name: it must not reach outside scenes/.
    if (!plainSceneName(name))
        throw LoadError("scene name '" + name + "': expected a plain name like \"Kitchen\"");
    return Build(m_dataDir, *m_registry)
        .run(fs::path(m_dataDir) / "scenes" / (name + ".json"), clock, &name);
}

std::unique_ptr<Scene> SceneLoader::loadFile(const std::string& path, Clock& clock) const {
    return Build(m_dataDir, *m_registry).run(path, clock, nullptr);
}

bool SceneLoader::exists(const std::string& name) const {
    std::error_code ec;
    return plainSceneName(name) &&
           fs::is_regular_file(fs::path(m_dataDir) / "scenes" / (name + ".json"), ec);
}

} // namespace pk
