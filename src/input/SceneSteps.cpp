#include "input/SceneSteps.h"

#include "engine/base/Guard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"

#include <string>

namespace pk {

void callStep(Scene& scene, std::string_view holder, std::string_view method,
              SceneObject* argument) {
    SceneObject& o = scene.find(holder);
    Script* script = o.getByType(holder);
    if (!script) throw MissingPartError(o.name(), std::string(holder) + " script");
    const ScriptType::Method* step = script->type() ? script->type()->method(method) : nullptr;
    if (!step)
        throw MissingPartError(o.name(), "step '" + std::string(method) + "' on its " +
                                             std::string(holder) + " script");
    // The step is the scene's code: its failure is reported as its own, and the
    // drag that started it has already ended either way.
    guarded(holder, method, [&] { (*step)(*script, argument); });
}

} // namespace pk
