#pragma once
// References between objects of a scene file: {"ref": "name"} names one object
// of the new scene, found once the whole tree stands. Also the check that a
// button's method exists on its target. Not a run-time lookup: see Scene::find.

#include "engine/data/loader/JsonRead.h"

#include <string>

namespace pk {
class Scene;
class SceneObject;
} // namespace pk

namespace pk::loader {

/// The name in {"ref": "name"} (or a bare "name" where `plainNameAllowed`).
std::string refName(const json& v, const At& at, bool plainNameAllowed);
/// Any object of `scene`, active or not, named exactly `name`; LoadError unless one only.
SceneObject* resolve(const Scene& scene, const std::string& name, const At& at);
/// LoadError unless a script on `target` has `method`.
void checkMethod(const SceneObject& target, const std::string& method, const At& at);

} // namespace pk::loader
