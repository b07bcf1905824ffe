#pragma once
// Starting a scene step by name: the kitchen's steps are methods of the
// `CreatingElements` script on the object "CreatingElements", the preparation
// station's of the `PreppingPizza` script on "PreppingPizza". Both are found at
// the moment of the call, through the script registry's method table, so this
// code needs neither script's header.

#include <string_view>

namespace pk {

class Scene;
class SceneObject;

/// Calls `method` on the script of type `holder` carried by the active object
/// named `holder`, passing `argument` (may be null). The step runs in its own
/// error guard, logged as "<holder>.<method>". Throws LookupError when no such
/// object is active, MissingPartError when it lacks the script or the method.
void callStep(Scene& scene, std::string_view holder, std::string_view method,
              SceneObject* argument = nullptr);

} // namespace pk
