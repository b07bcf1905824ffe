/*
 * Maps window pixels to world points through the current engine's viewport, so an engine must be
 * running.
 */
#include "input/PointerWorld.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace pk {

Vec3 screenToWorldAt(const Scene& scene, Vec2 px, float depth) {
    Vec2 w = screenToWorld(Engine::current()->viewport(), View::of(scene), px);
    float cameraZ = 0;
    // Without a camera, z counts from 0: depth 10 gives 10, but 0 with a camera at -10.
    if (SceneObject* cam = scene.camera()) cameraZ = cam->worldPosition().z;
    return {w.x, w.y, cameraZ + depth};
}

Vec3 pointerWorld(const Scene& scene, float depth) {
    return screenToWorldAt(scene, Engine::current()->pointer().screen(), depth);
}

} // namespace pk
