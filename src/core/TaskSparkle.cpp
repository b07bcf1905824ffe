/*
 * Moves the scene's one sparkle emitter to a spot or to the camera's middle; call it before the
 * emitter plays, so the burst starts there.
 */
#include "core/TaskSparkle.h"

#include "engine/base/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace pk {
namespace {

constexpr std::string_view kSparkle = "task_p";

void placeSparkle(Scene& scene, Vec3 at) {
    // Depth is fixed at 0, whatever the spot's or camera's own z.
    scene.find(kSparkle).setWorldPosition({at.x, at.y, 0});
}

} // namespace

void sparkleOver(Scene& scene, std::string_view spot) {
    placeSparkle(scene, scene.find(spot).worldPosition());
}

void sparkleInView(Scene& scene, float lift) {
    SceneObject* camera = scene.camera();
    // A scene may have no camera, so the pointer is checked before use.
    if (!camera) throw MissingPartError(scene.name(), "camera");
    const Vec3 view = camera->worldPosition();
    placeSparkle(scene, {view.x, view.y + lift, 0});
}

} // namespace pk
