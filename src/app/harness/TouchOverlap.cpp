#include "app/harness/TouchOverlap.h"

#include "app/harness/Conditions.h"
#include "engine/Engine.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace pk::harness {
namespace {

// The design area, sampled every 5 design pixels: finer than any finger.
constexpr float kHalfWidth = 6.4f;
constexpr float kHalfHeight = 3.6f;
constexpr float kStep = 0.05f;

bool touchable(const SceneObject& o) {
    if (o.destroyPending() || !o.anyHitAreaEnabled()) return false;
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
    if (const SceneObject* strip = scene.tryFind("adBanner")) banner = rendererBounds(*strip);

    for (float y = -kHalfHeight + kStep / 2; y < kHalfHeight; y += kStep) {
        for (float x = -kHalfWidth + kStep / 2; x < kHalfWidth; x += kStep) {
            Vec2 design{x, y};
            Vec2 world = camera.view.designToWorld(design);
            const SceneObject* top = pick(scene, world, design);
            if (!top || !touchable(*top)) continue; // nothing, or a blocker over it
            if (banner && contains(*banner, design))
                return "adBanner and " + top->name() + " at " + at(design);
            for (const SceneObject* o : candidates) {
                if (o == top || !hitAreaContains(*o, o->isInterface() ? design : world)) continue;
                return top->name() + " and " + o->name() + " at " + at(design);
            }
        }
    }
    return std::nullopt;
}

} // namespace pk::harness
