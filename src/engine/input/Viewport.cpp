#include "engine/input/Viewport.h"

#include "engine/scene/Scene.h"

namespace pk {

Vec2 Viewport::screenToDesign(Vec2 px) const {
    return {(px.x / static_cast<float>(width) - 0.5f) * kDesignWidth,
            (0.5f - px.y / static_cast<float>(height)) * kDesignHeight};
}

Vec2 Viewport::designToScreen(Vec2 d) const {
    return {(d.x / kDesignWidth + 0.5f) * static_cast<float>(width),
            (0.5f - d.y / kDesignHeight) * static_cast<float>(height)};
}

View View::of(const Scene& scene) {
    View v;
    if (SceneObject* cam = scene.camera()) {
        Vec3 p = cam->worldPosition();
        v.center = {p.x, p.y};
        v.zoom = cam->camera->zoom > 0 ? cam->camera->zoom : 1;
    }
    return v;
}

} // namespace pk
