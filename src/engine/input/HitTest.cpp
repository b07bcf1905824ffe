/*
 * Finds the topmost scene object under a touched point. The pick variants differ only in which
 * point they supply for each object; one shared walk over the scene tests that point against the
 * object's hit areas, drops objects whose touches are held and keeps the candidate with the
 * largest sort key. Nothing is stored between calls, so a result reflects the scene as it stands
 * at that moment.
 */
#include "engine/input/HitTest.h"

#include "engine/input/CameraView.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Script.h"

#include <cmath>
#include <tuple>

namespace pk {
namespace {

// Even-odd rule: each edge crossed to the right of the point flips the result. The y comparison
// rules out horizontal edges, so the division never meets a zero divisor.
bool inPolygon(const std::vector<Vec2>& pts, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
            p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            inside = !inside;
    }
    return inside;
}

bool inCapsule(const CapsuleHit& c, Vec2 p) {
    Vec2 d = p - Vec2{c.center.x, c.center.y};
    // Half the length of the straight part. With height 2 and radius 0.5 it is 0.5; a point 0.9
    // along and 0.2 across leaves 0.4, and 0.16 + 0.04 is within 0.25, so it hits. A height below
    // the diameter gives a plain circle.
    float half = std::max(0.0f, c.height / 2 - c.radius);
    float along = c.direction == 0 ? d.x : d.y;
    float across = c.direction == 0 ? d.y : d.x;
    along = std::max(0.0f, std::fabs(along) - half);
    return along * along + across * across <= c.radius * c.radius;
}

} // namespace

bool hitAreaContains(const SceneObject& o, Vec2 point) {
    Affine inv;
    // A matrix without an inverse, as with a zero scale, can't be hit.
    if (!o.worldMatrix().inverse2D(inv)) return false;
    Vec3 l3 = inv.apply({point.x, point.y, 0});
    Vec2 l{l3.x, l3.y};
    if (o.box2dHit && o.box2dHit->enabled) {
        Vec2 d = l - o.box2dHit->offset;
        if (std::fabs(d.x) <= o.box2dHit->size.x / 2 && std::fabs(d.y) <= o.box2dHit->size.y / 2)
            return true;
    }
    if (o.boxHit && o.boxHit->enabled) {
        Vec2 d = l - Vec2{o.boxHit->center.x, o.boxHit->center.y};
        if (std::fabs(d.x) <= o.boxHit->size.x / 2 && std::fabs(d.y) <= o.boxHit->size.y / 2)
            return true;
    }
    if (o.capsuleHit && o.capsuleHit->enabled && inCapsule(*o.capsuleHit, l)) return true;
    if (o.polygonHit && o.polygonHit->enabled && o.polygonHit->points.size() >= 3 &&
        inPolygon(o.polygonHit->points, l - o.polygonHit->offset))
        return true;
    return false;
}

bool touchesHeld(const SceneObject& o) {
    for (const SceneObject* at = &o; at; at = at->parent())
        for (std::size_t i = 0; i < at->scriptCount(); ++i) {
            const Script& s = at->script(i);
            if (!s.removed() && s.enabled && s.holdsTouches()) return true;
        }
    return false;
}

namespace {

// `pointFor(o)` is the touched point in o's own space.
template <class F> SceneObject* pickBy(const Scene& scene, F pointFor) {
    SceneObject* best = nullptr;
    // (interface, order, -z, scene position): the larger tuple is on top.
    std::tuple<bool, int, float, int> bestKey{};
    int position = 0;
    scene.forEach(
        [&](SceneObject& o) {
            // Counted before the filters, so no two keys are equal and later objects win ties.
            ++position;
            if (o.destroyPending() || !o.anyHitAreaEnabled()) return;
            bool ui = o.isInterface();
            if (!hitAreaContains(o, pointFor(o, ui)) || touchesHeld(o)) return;
            std::tuple<bool, int, float, int> key{ui, renderOrder(o), -o.worldPosition().z,
                                                  position};
            // The check for no best yet matters: an object with order -1 would lose to the zeroed
            // initial key.
            if (!best || key > bestKey) {
                best = &o;
                bestKey = key;
            }
        },
        true);
    return best;
}

} // namespace

SceneObject* pick(const Scene& scene, Vec2 world, Vec2 design) {
    return pickBy(scene, [&](const SceneObject&, bool ui) { return ui ? design : world; });
}

SceneObject* pick(const Scene& scene, Vec2 world, Vec2 design, const CameraView& camera) {
    return pickBy(scene,
                  [&](const SceneObject& o, bool) { return camera.ownPoint(o, design, world); });
}

SceneObject* pickOnScreen(const Scene& scene, const CameraView& camera, Vec2 screen) {
    return pick(scene, camera.screenToWorld(screen), camera.screenToDesign(screen), camera);
}

} // namespace pk
