/*
 * Combines the window fit, the camera and an object's anchor shift to map points both ways. The
 * shift is in design units and applied after the camera, so zoom doesn't scale it.
 */
#include "engine/input/CameraView.h"

#include "engine/scene/Scene.h"

namespace pk {

CameraView CameraView::of(const Scene& scene, const Viewport& viewport) {
    CameraView c{viewport, View::of(scene)};
    if (SceneObject* cam = scene.camera()) c.z = cam->worldPosition().z;
    return c;
}

Vec2 CameraView::shiftOf(const SceneObject& o) const {
    return viewport.anchorShift(o.anchorInHierarchy().value_or(Vec2{}));
}

Vec2 CameraView::toScreen(const SceneObject& o, Vec2 p) const {
    Vec2 d = o.isInterface() ? p : view.worldToDesign(p);
    return viewport.designToScreen(d + shiftOf(o));
}

Vec2 CameraView::ownPoint(const SceneObject& o, Vec2 design, Vec2 world) const {
    Vec2 s = shiftOf(o);
    bool ui = o.isInterface();
    // Without a shift the caller's point is returned untouched, sparing it a rounding trip through
    // the design area.
    if (s.x == 0 && s.y == 0) return ui ? design : world;
    Vec2 d = design - s;
    return ui ? d : view.designToWorld(d);
}

} // namespace pk
