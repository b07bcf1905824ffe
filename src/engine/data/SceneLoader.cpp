/*
 * Turns a scene's JSON into a live Scene, or throws and hands back nothing. SceneLoader::load and
 * SceneLoader::loadFile both go through build, which parses the file, checks the top-level keys,
 * creates the Scene, reads paths and margin, and then lets buildObject walk the object tree,
 * parents before children. A Load made for each build carries the scene and the checks that have
 * to wait for the objects, while parsed files and picture facts belong to the loader and are
 * shared between builds. Keys and At travel along to give errors their place.
 */
#include "engine/data/SceneLoader.h"

#include "engine/data/loader/Includes.h"
#include "engine/data/loader/Keys.h"
#include "engine/data/loader/Load.h"
#include "engine/data/loader/PartReaders.h"
#include "engine/data/loader/ScriptReader.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <filesystem>
#include <string_view>
#include <utility>

// The scene file's top level and its object tree are read here; the pieces each
// object is made of are read by the files under loader/.

namespace pk {
namespace {

using namespace loader;
namespace fs = std::filesystem;

void readPaths(Scene& scene, const json& paths, const At& at) {
    if (!paths.is_object()) expected(at, "an object of \"name\": [[x, y], ...]", paths);
    for (auto& [name, points] : paths.items()) {
        At p = at.member(name);
        list(points, p, "[x, y] or [x, y, z] points");
        if (points.empty()) p.fail("a path needs at least one point");
        std::vector<Vec3> out;
        // emplace_back returns the new point, so convert fills it in place; a bad point throws
        // before the path reaches the scene.
        for (std::size_t i = 0; i < points.size(); ++i)
            convert(points[i], p.item(i), out.emplace_back());
        scene.paths[name] = std::move(out);
    }
}

// "margin": what shows beyond the design area on a window of another shape.
void readMargin(Load& load, const json& raw, const At& at) {
    if (!raw.is_object()) expected(at, "an object of \"color\", \"image\" or \"extend\"", raw);
    Keys k(&raw, at.src, "/", at.key + ".");
    Margin& m = load.scene().margin;
    Color c;
    if (k.read("color", c)) m.color = c;
    if (k.read("image", m.image)) load.checkImage(m.image, k.at("image"));
    if (const json* e = k.get("extend")) {
        if (e->is_string())
            m.extend = {e->get<std::string>()};
        else
            m.extend = listOf<std::string>(*e, k.at("extend"), "background object names");
    }
    k.read("clip", m.clip);
    k.read("mirror", m.mirror);
    k.done();
    // "clip" and "mirror" only modify a margin, so { "clip": true } alone is refused.
    if (!m.color && m.image.empty() && m.extend.empty())
        at.fail("give a \"color\", an \"image\" or the background to \"extend\"");
    // The margin is read before any object is created, so the names can't be looked up yet and the
    // check is handed to load.later. extendAt is a local of this function and is therefore
    // captured by value.
    At extendAt = k.at("extend");
    for (const std::string& name : m.extend)
        load.later([&load, extendAt, name] {
            // Several objects may share the name; the picture check looks at the first one found.
            std::vector<SceneObject*> found = load.scene().findAll(name);
            if (found.empty()) extendAt.fail("no object named '" + name + "' to extend");
            if (!found.front()->sprite || found.front()->sprite->image.empty())
                extendAt.fail("'" + name + "' has no picture to extend");
        });
}

// "anchor": the window corner or edge an object keeps to.
void readAnchor(Keys& k, SceneObject& o) {
    std::string name;
    if (!k.read("anchor", name)) return;
    static constexpr std::pair<std::string_view, Vec2> kAnchors[] = {
        {"topLeft", {-1, 1}},     {"top", {0, 1}},     {"topRight", {1, 1}},
        {"left", {-1, 0}},        {"window", {0, 0}},  {"right", {1, 0}},
        {"bottomLeft", {-1, -1}}, {"bottom", {0, -1}}, {"bottomRight", {1, -1}}};
    // The pairs are window directions from the centre, x to the right and y up: "topLeft" gives
    // (-1, 1). Names must match exactly, case included.
    for (const auto& [n, v] : kAnchors)
        if (n == name) {
            o.anchor = v;
            return;
        }
    k.at("anchor").fail("expected topLeft, top, topRight, left, window, right, bottomLeft, "
                        "bottom or bottomRight, got \"" +
                        name + "\"");
}

// The keys every object may have, then its parts and scripts.
void readObjectKeys(Load& load, Keys& k, SceneObject& o) {
    std::string text;
    if (k.read("tag", text)) o.setTag(text);
    bool flag = true;
    if (k.read("active", flag)) o.setActive(flag);
    Vec3 v;
    if (k.read("position", v)) o.setLocalPosition(v);
    // v may still hold the position read above, so it goes back to the neutral scale before it is
    // used again.
    v = {1, 1, 1};
    if (k.read("scale", v)) {
        // A scale beyond this is a typo; drawing it would overflow pixel maths.
        constexpr float kMaxScale = 1000;
        for (float c : {v.x, v.y, v.z})
            if (std::abs(c) > kMaxScale)
                k.at("scale").fail("each part must be from -" + show(kMaxScale) + " to " +
                                   show(kMaxScale) + ", got " + show(c));
        o.setLocalScale(v);
    }
    // A single number sets z alone, the usual turn of a flat picture. An array needs all three
    // angles, so [0, 90] is refused.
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
    readAnchor(k, o);
    // "survives": false is accepted on a child; the parent is looked at only when the flag was
    // read as true.
    if (k.read("survives", o.survivesSceneLoad) && o.survivesSceneLoad && o.parent())
        k.at("survives").fail("only a top-level object can survive a scene load");
    // The comment's text is not kept; text is just a place to read it into.
    k.read("comment", text);

    readParts(load, k, o);
    readScripts(load, k, o);
}

void buildObject(Load& load, const json& raw, const At& slotAt, SceneObject* parent,
                 const std::string& parentPath, int depth) {
    if (!raw.is_object()) expected(slotAt, "an object", raw);
    // Top-level objects come in at depth 0 and each level of children adds one, which bounds the
    // recursion. Depth kMaxObjectDepth itself still passes.
    if (depth > kMaxObjectDepth)
        slotAt.fail("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    // The slot prefers the name written in the scene over the object's place in its list: a
    // top-level object named "Lamp" gives "/Lamp". It is settled before the include is expanded,
    // from the raw object.
    std::string slot = parentPath + "/" + slotAt.key;
    if (auto n = raw.find("name"); n != raw.end() && n->is_string())
        slot = parentPath + "/" + n->get<std::string>();

    const json* obj = &raw;
    const Source* src = slotAt.src;
    // Lives to the end of the function because, after an include, obj points into it, and so do
    // the keys and children read below.
    Expanded expanded;
    if (raw.contains("include")) {
        expanded = expandInclude(load, raw, src, parentPath, slot);
        obj = &expanded.obj;
        src = expanded.src;
    }

    // Until the name is known, errors can only point at the object's place in the list, so this
    // first Keys serves for the name alone.
    Keys k(obj, src, parentPath + "/" + slotAt.key, {}, &expanded.origins);
    std::string name;
    convert(k.need("name", "every object needs a name"), k.at("name"), name);
    if (name.empty()) k.at("name").fail("an object's name can't be empty");

    load.countObject(k.at("name"));
    SceneObject& o = load.scene().create(name, parent);
    // From here on errors carry the created object's own path. The name was already converted
    // through k, so the get below ignores its result.
    Keys keys(obj, src, o.path(), {}, &expanded.origins);
    keys.get("name");
    readObjectKeys(load, keys, o);

    const json* children = keys.get("children");
    keys.done();
    if (children) {
        At at = keys.at("children");
        list(*children, at, "objects");
        // The parent is complete, parts and scripts included, before its first child is built.
        for (std::size_t i = 0; i < children->size(); ++i)
            buildObject(load, (*children)[i], at.item(i), &o, o.path(), depth + 1);
    }
}

// Either the whole scene or a LoadError.
std::unique_ptr<Scene> build(const std::string& dataDir, const ScriptRegistry& registry,
                             ParsedFiles& files, PictureFacts& pictures, const fs::path& file,
                             Clock& clock, const std::string* expectedName) {
    Load load(dataDir, registry, files, pictures);
    const Source& src = load.addSource(file, nullptr);
    std::error_code ec;
    if (!fs::exists(file, ec)) throw LoadError(src.shown + ": no such scene file");
    // root is a value of this build's own, so substitute can edit it without touching what files
    // keeps. It must outlive the building below, since objects, paths and margin point into it.
    json root = load.parsed(src);
    if (!root.is_object())
        throw LoadError(src.shown + ": expected the scene as an object, got " + describe(root));
    // The scene file has no vars, but a stray ${X} is as wrong there as anywhere.
    substitute(root, {}, &src, "/", "");

    Keys top(&root, &src, "/");
    std::string name;
    convert(top.need("name", "a scene needs a name"), top.at("name"), name);
    // SceneLoader::load passes the name it was asked for, so the file and the scene inside can't
    // disagree; SceneLoader::loadFile passes null and takes any name.
    if (expectedName && name != *expectedName)
        top.at("name").fail("the scene in " + file.filename().string() + " must be named '" +
                            *expectedName + "', not '" + name + "'");
    const json& objects = list(top.need("objects"), top.at("objects"), "objects");
    const json* paths = top.get("paths");
    const json* margin = top.get("margin");
    std::string comment;
    top.read("comment", comment);
    // Closing the top level here reports a problem with its keys before a Scene is created.
    top.done();

    auto scene = std::make_unique<Scene>(name, clock);
    // Must come before readMargin and buildObject, which reach the scene through load.scene().
    load.setScene(*scene);
    if (paths) readPaths(*scene, *paths, top.at("paths"));
    if (margin) readMargin(load, *margin, top.at("margin"));
    for (std::size_t i = 0; i < objects.size(); ++i)
        buildObject(load, objects[i], top.at("objects").item(i), nullptr, "", 0);
    // Comes after the last object, when names can be looked up. If it throws, the unique_ptr
    // destroys the built scene.
    load.finish();
    return scene;
}

// Refusing a leading dot and both kinds of slash keeps the name to one file: "Kitchen" passes,
// "../Kitchen" and "a/b" don't.
bool plainSceneName(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos;
}

} // namespace

// m_pictures is made from m_dataDir, not from the moved-out argument, and so relies on m_dataDir
// being declared first in the class.
SceneLoader::SceneLoader(std::string dataDir, const ScriptRegistry& registry)
    : m_dataDir(std::move(dataDir)), m_registry(&registry),
      m_files(std::make_shared<ParsedFiles>()),
      m_pictures(std::make_shared<PictureFacts>(m_dataDir)) {}

std::unique_ptr<Scene> SceneLoader::load(const std::string& name, Clock& clock) const {
    // A scene name is a plain file name: it must not reach outside scenes/.
    if (!plainSceneName(name))
        throw LoadError("scene name '" + name + "': expected a plain name like \"Kitchen\"");
    return build(m_dataDir, *m_registry, *m_files, *m_pictures,
                 fs::path(m_dataDir) / "scenes" / (name + ".json"), clock, &name);
}

std::unique_ptr<Scene> SceneLoader::loadFile(const std::string& path, Clock& clock) const {
    // The path is used as given, without "scenes/" or ".json" added, while m_dataDir still goes to
    // build as the data folder.
    return build(m_dataDir, *m_registry, *m_files, *m_pictures, path, clock, nullptr);
}

// Looks only for the file, so true does not promise that the scene will load. A file system error
// counts as absent.
bool SceneLoader::exists(const std::string& name) const {
    std::error_code ec;
    return plainSceneName(name) &&
           fs::exists(fs::path(m_dataDir) / "scenes" / (name + ".json"), ec);
}

} // namespace pk
