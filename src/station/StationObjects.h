#pragma once
// The few things the preparation station does to scene objects that the facade
// (Utilities) has no operation for: the jelly wobble of an icon, switching a
// component on and off, counting the pieces in a container, calling a method of
// another scene script. By name and found afresh on every call, like the facade;
// a missing object or part throws the same errors.

#include <string>
#include <string_view>

namespace pk {

class Scene;
class Script;

/// Switches the sprite's own jelly wobble (the icon to press next wobbles).
void jellyEnableDisable(Scene& scene, std::string_view name, bool flag);
/// The object's component of this registered type, or null when it has none.
Script* componentOf(Scene& scene, std::string_view name, std::string_view type);
/// Enables or disables the object's component; MissingPartError when it has none.
void componentEnableDisable(Scene& scene, std::string_view name, std::string_view type, bool flag);
/// Children of the object that are not being destroyed at the end of this frame.
int liveChildCount(Scene& scene, std::string_view name);
/// Calls `method` on the `type` script of the object `name`, in its own error
/// guard (logged as "<type>.<method>"). MissingPartError when either is missing.
void callScript(Scene& scene, std::string_view name, std::string_view type,
                std::string_view method);

} // namespace pk
