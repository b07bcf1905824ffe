#pragma once
// Reads a by-name tween request ("x", "time", "easetype", ...) into its typed
// form, for the edges that speak in names: the by-name motion calls of scripts,
// scene data and the QA harness. Code in C++ builds a TweenRequest instead.

#include "engine/tween/TweenArgs.h"
#include "engine/tween/TweenRequest.h"
#include "engine/tween/TweenRunner.h"

#include <stdexcept>
#include <string>

namespace pk {

class SceneObject;

/// A name that means nothing to a tween: "unknown tween argument 'tiem'",
/// "unknown easing 'easeOutBonce'", "unknown loop type 'pingPang'", or a value
/// of the wrong kind ("tween argument 'time' must be a number").
struct TweenNameError : std::runtime_error {
    explicit TweenNameError(const std::string& message) : std::runtime_error(message) {}
};

/// Names ignore case. "path" may name one of the target's scene paths (an unknown
/// one is warned about and makes no motion); "oncomplete" names a method sent to
/// "oncompletetarget" (the target itself when not given), if it still exists then.
TweenRequest readTweenRequest(const TweenArgs& args, SceneObject& target);

/// Makes the request's completion send `method` to `receiver` (by its id: nothing
/// happens if it is destroyed first), as "oncomplete" and "oncompletetarget" do.
void sendOnComplete(TweenRequest& request, const SceneObject& receiver, std::string method);

/// Reads the request and issues it on the target's scene.
void requestByName(SceneObject& target, TweenKind kind, const TweenArgs& args);

} // namespace pk
