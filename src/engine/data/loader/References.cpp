/*
 * Takes {"ref": "name"} values to scene objects in two stages: refName pulls the name out of the
 * JSON, and resolve looks it up once the scene can be searched. checkMethod then looks through a
 * found object's scripts for a method. All three report through the At they are given, so a
 * message carries the place of the bad value.
 */
#include "engine/data/loader/References.h"

#include "engine/data/loader/Keys.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"

namespace pk::loader {

std::string refName(const json& v, const At& at, bool plainNameAllowed) {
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

SceneObject* resolve(const Scene& scene, const std::string& name, const At& at) {
    std::vector<SceneObject*> all = scene.findAll(name);
    if (all.empty()) at.fail("no object in the scene is named '" + name + "'");
    if (all.size() > 1) {
        std::vector<std::string> paths;
        paths.reserve(all.size());
        for (SceneObject* o : all)
            paths.push_back(o->path());
        at.fail(std::to_string(all.size()) + " objects claim the reference '" + name +
                "': " + joined(paths));
    }
    // Zero or several matches have left by LoadError above, so the list holds exactly one object
    // here.
    return all.front();
}

void checkMethod(const SceneObject& target, const std::string& method, const At& at) {
    std::vector<std::string> types;
    for (std::size_t i = 0; i < target.scriptCount(); ++i) {
        const Script& s = target.script(i);
        // A script without a type can't match, but its name is still collected for the failure
        // message.
        if (s.type() && s.type()->method(method)) return;
        types.emplace_back(s.typeName());
    }
    at.fail(
        "no script on " + target.path() + " has the method '" + method + "' (" +
        (types.empty() ? std::string("it has no scripts") : "its scripts: " + joined(types, ", ")) +
        ")");
}

} // namespace pk::loader
