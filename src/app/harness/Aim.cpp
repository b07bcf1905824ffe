/*
 * Turns the names in a pointer command into one object and a place to aim at, falling back step by
 * step when nothing touchable or visible is found.
 */
#include "app/harness/Aim.h"

#include "engine/scene/Scene.h"

namespace pk::harness {

SceneObject* chooseTarget(const Scene& scene, const Names& names) {
    SceneObject* firstActive = nullptr;
    for (const std::string& n : names) {
        SceneObject* o = scene.tryFind(n);
        if (!o) continue;
        if (o->anyHitAreaEnabled() || (o->button && o->button->enabled)) return o;
        if (!firstActive) firstActive = o;
    }
    return firstActive;
}

Rect aimBounds(const SceneObject& o) {
    if (auto r = hitBounds(o)) return *r;
    if (auto r = rendererBounds(o)) return *r;
    Vec3 p = o.worldPosition();
    return {p.x, p.y, p.x, p.y};
}

Vec2 toScreen(const CameraView& camera, const SceneObject& o, Vec2 p) {
    return camera.toScreen(o, p);
}

std::string noneActive(const Names& names) {
    std::string s = "no active object named ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // For three names the second is preceded by a comma and the last by "or"; a single name
        // gets neither.
        if (i > 0) s += i + 1 == names.size() ? " or " : ", ";
        s += "'" + names[i] + "'";
    }
    return s;
}

} // namespace pk::harness
