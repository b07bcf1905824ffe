#include "engine/input/CameraView.h"

#include "engine/scene/Scene.h"

namespace pk {

CameraView CameraView::of(const Scene& scene, const Viewport& viewport) {
    CameraView c{viewport, View::of(scene)};
    if (SceneObject* cam = scene.camera()) c.z = cam->worldPosition().z;
    return c;
}

} // namespace pk
