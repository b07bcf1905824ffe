#pragma once
// Where a finished task's sparkle "task_p" bursts: over the place the task
// happened, whatever the camera shows by then, or in the middle of the view
// when a task has no one place. Moves the emitter only; playing it is the
// task feedback's (core/VoiceLines.h).

#include <string_view>

namespace pk {

class Scene;

/// The sparkle of `scene` goes to the pivot of the active object `spot`.
void sparkleOver(Scene& scene, std::string_view spot);
/// The sparkle of `scene` goes to the middle of the camera's view, `lift` units up.
void sparkleInView(Scene& scene, float lift);

} // namespace pk
