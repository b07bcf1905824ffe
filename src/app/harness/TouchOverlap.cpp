#include "app/harness/TouchOverlap.h"

#include "app/harness/Conditions.h"
#include "engine/Engine.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace pk::harness {
namespace {

// The screen, sampled every 5 design pixels: finer than any finger.
constexpr float kStep = 0.05f;

bool touchable(const SceneObject& o) {
    if (o.destroyPending() || !o.anyHitAreaEnabled() || touchesHeld(o)) return false;
    return (o.button && o.button->enabled) || o.getByType("mopcDrag") != nullptr;
}

bool contains(const Rect& r, Vec2 p) {
    return p.x >= r.minX && p.x <= r.maxX && p.y >= r.minY && p.y <= r.maxY;
}

std::string at(Vec2 d) {
    return "(" + formatNumber(d.x) + ", " + formatNumber(d.y) + ")";
}

} // namespace

std::optional<std::string> findTouchOverlap(const Engine& engine) {
    if (!engine.hasScene()) return std::nullopt;
    const Scene& scene = engine.scene();
    const CameraView camera = engine.camera();
    std::vector<const SceneObject*> candidates;
    scene.forEach(
        [&](SceneObject& o) {
            if (touchable(o)) candidates.push_back(&o);
        },
        true);
    // A real banner opens its advertiser's page when tapped: it counts as touchable.
    std::optional<Rect> banner;
    const SceneObject* strip = scene.tryFind("adBanner");
    if (strip) banner = rendererBounds(*strip);

    // The whole window: beyond the design area on a window of another shape.
    const float halfWidth = camera.viewport.shownSize().x / 2;
    const float halfHeight = camera.viewport.shownSize().y / 2;
    for (float y = -halfHeight + kStep / 2; y < halfHeight; y += kStep) {
        for (float x = -halfWidth + kStep / 2; x < halfWidth; x += kStep) {
            Vec2 design{x, y};
            Vec2 world = camera.view.designToWorld(design);
            // An overlap needs two touchable things here (or the banner and
            // one): the whole pick runs only where there are, which keeps the
            // check quick enough to run at every screen shape.
            bool onBanner = banner && contains(*banner, camera.ownPoint(*strip, design, world));
            int here = onBanner ? 1 : 0;
            for (const SceneObject* o : candidates)
                if (here < 2 && hitAreaContains(*o, camera.ownPoint(*o, design, world))) ++here;
            if (here < 2) continue;
            const SceneObject* top = pick(scene, world, design, camera);
            if (!top || !touchable(*top)) continue; // nothing, or a blocker over it
            if (onBanner) return "adBanner and " + top->name() + " at " + at(design);
            for (const SceneObject* o : candidates) {
                if (o == top || !hitAreaContains(*o, camera.ownPoint(*o, design, world))) continue;
                return top->name() + " and " + o->name() + " at " + at(design);
            }
        }
    }
    return std::nullopt;
}

} // namespace pk::harness
