#pragma once
// Animators at run time: each frame (step 5) every active Animator part picks
// its state by its boolean parameters, plays that state's keyframed clip on the
// object and its named children, cross-fades after a change, and calls the
// clip's events on the object's scripts. The description is scene data
// (docs/scene-format.md, "animator"); no skeletons, curves or layers.

#include <string_view>

namespace pk {

class Scene;
class SceneObject;

/// Advances every active, enabled animator by `dt` game seconds. Looping clips
/// take their poses on the game clock's loop steps (engine/time/LoopSteps.h).
void advanceAnimators(Scene& scene, float dt);

/// Sets a boolean parameter of the object's animator; the next frame's step
/// follows it. Throws MissingPartError for a missing animator or parameter.
void setAnimatorBool(SceneObject& o, std::string_view parameter, bool value);
bool animatorBool(const SceneObject& o, std::string_view parameter);

/// The descendant at `path` ("head/mouth", names separated by '/') below `o`;
/// `o` itself for an empty path, null when a name is missing.
SceneObject* childAtPath(SceneObject& o, std::string_view path);

} // namespace pk
