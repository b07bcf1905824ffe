/*
 * Looks objects up by name and acts on one part of each, keeping no pointer between calls. The two
 * functions that need a script go through componentOf, whose null they turn into MissingPartError.
 */
#include "station/StationObjects.h"

#include "engine/base/Guard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"

namespace pk {

void jellyEnableDisable(Scene& scene, std::string_view name, bool flag) {
    SceneObject& o = scene.find(name);
    o.need(o.sprite, "sprite").jelly = flag;
}

Script* componentOf(Scene& scene, std::string_view name, std::string_view type) {
    return scene.find(name).getByType(type);
}

void componentEnableDisable(Scene& scene, std::string_view name, std::string_view type, bool flag) {
    Script* s = componentOf(scene, name, type);
    if (!s) throw MissingPartError(std::string(name), std::string(type));
    s->enabled = flag;
}

int liveChildCount(Scene& scene, std::string_view name) {
    SceneObject& o = scene.find(name);
    int n = 0;
    // Pending children still sit in the child list, so they are skipped: five children with two
    // pending give 3.
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (!o.child(i).destroyPending()) ++n;
    return n;
}

void callScript(Scene& scene, std::string_view name, std::string_view type,
                std::string_view method) {
    Script* s = componentOf(scene, name, type);
    if (!s) throw MissingPartError(std::string(name), std::string(type) + " script");
    // A script with a null type() ends in the same error as an unknown method.
    const ScriptType::Method* m = s->type() ? s->type()->method(method) : nullptr;
    if (!m)
        throw MissingPartError(std::string(name), "method '" + std::string(method) + "' on its " +
                                                      std::string(type) + " script");
    // Only the method's run is guarded; the lookup errors above go straight to the caller.
    guarded(type, method, [&] { (*m)(*s, nullptr); });
}

} // namespace pk
