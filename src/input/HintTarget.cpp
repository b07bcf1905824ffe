#include "input/HintTarget.h"

#include "core/GameManager.h"
#include "engine/input/CameraView.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Viewport.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Script.h"
#include "rules/DropRules.h"
#include "rules/ToppingHint.h"

#include <cmath>

namespace pk {
namespace {

// The screen the scene is shown on (the design area's own when no engine runs it).
Viewport screenOf(const Scene& scene) {
    return scene.runByEngine() ? scene.services().pointerEvent().camera.viewport : Viewport{};
}

// The box in the design area, where it is drawn: an anchored button keeps its
// corner of the screen.
Rect inDesign(const Scene& scene, const SceneObject& o, Rect box) {
    const CameraView camera{screenOf(scene), View::of(scene)};
    Vec2 shift = camera.shiftOf(o);
    Vec2 lo{box.minX, box.minY}, hi{box.maxX, box.maxY};
    if (!o.isInterface()) {
        lo = camera.view.worldToDesign(lo);
        hi = camera.view.worldToDesign(hi);
    }
    return {lo.x + shift.x, lo.y + shift.y, hi.x + shift.x, hi.y + shift.y};
}

// Where a finger would touch it: its enabled hit areas, else its picture, as the
// taps and drags aim; in the design area.
Rect touchBox(const Scene& scene, const SceneObject& o) {
    std::optional<Rect> box = hitBounds(o);
    if (!box) box = rendererBounds(o);
    Vec3 at = o.worldPosition();
    return inDesign(scene, o, box.value_or(Rect{at.x, at.y, at.x, at.y}));
}

// A drop counts once the dragged object's pivot is inside the target's picture.
Rect dropBox(const Scene& scene, const SceneObject& target) {
    std::optional<Rect> box = rendererBounds(target);
    return box ? inDesign(scene, target, *box) : touchBox(scene, target);
}

// The fingertip holds the object a little below and right of its middle, so the
// hand (which reaches down and right from it) leaves most of the object in view;
// at the target it holds it the same way.
Vec2 grip(Rect box) {
    constexpr float kGrip = 0.35f; // of the half size
    return {(box.maxX - box.minX) / 2 * kGrip, -(box.maxY - box.minY) / 2 * kGrip};
}

HintTarget between(std::string from, Rect fromBox, std::string to, Rect toBox) {
    Vec2 g = grip(fromBox);
    return {std::move(from), std::move(to), fromBox.center() + g, toBox.center() + g, g};
}

// Within the screen: the design area, and the margin a screen of another shape shows.
bool onScreen(const Scene& scene, Vec2 design) {
    const Vec2 shown = screenOf(scene).shownSize();
    return std::abs(design.x) < shown.x / 2 && std::abs(design.y) < shown.y / 2;
}

bool usable(const SceneObject* o) {
    return o && !o->destroyPending() && o->button && o->button->enabled;
}

std::optional<HintTarget> offered(const Scene& scene) {
    std::optional<HintTarget> found;
    scene.forEach(
        [&](SceneObject& o) {
            if (found || o.destroyPending()) return;
            Script* drag = o.getByType("mopcDrag");
            if (!drag || !drag->enabled || !o.anyHitAreaEnabled()) return;
            const DropRule* rule = firstRuleFor(scene.name(), o.name(), GameManager::Instance());
            if (!rule) return;
            SceneObject* target = scene.tryFind(targetName(*rule, o.name()));
            if (!target) return;
            HintTarget t =
                between(o.name(), touchBox(scene, o), target->name(), dropBox(scene, *target));
            if (onScreen(scene, t.fromPoint) && onScreen(scene, t.toPoint)) found = std::move(t);
        },
        true);
    return found;
}

std::optional<HintTarget> topping(const Scene& scene) {
    ToppingTap tap = nextToppingTap(GameManager::Instance());
    if (tap.from.empty()) return std::nullopt;
    // The vegetables' turn: their icons are awake (not under the reference picture).
    if (!usable(scene.tryFind(tap.awake))) return std::nullopt;
    SceneObject* from = scene.tryFind(tap.from);
    if (!from || from->destroyPending()) return std::nullopt;
    const Rect fromBox = touchBox(scene, *from);
    Rect toBox = fromBox;
    if (!tap.to.empty()) {
        SceneObject* to = scene.tryFind(tap.to);
        if (!to) return std::nullopt;
        toBox = touchBox(scene, *to);
    }
    HintTarget t = between(tap.from, fromBox, tap.to, toBox);
    if (!onScreen(scene, t.fromPoint) || !onScreen(scene, t.toPoint)) return std::nullopt;
    return t;
}

} // namespace

std::optional<HintTarget> findHintTarget(const Scene& scene, const HintSources& sources) {
    if (auto t = offered(scene)) return t;
    if (sources.toppings)
        if (auto t = topping(scene)) return t;
    for (const std::string& name : sources.buttons) {
        SceneObject* b = scene.tryFind(name);
        if (!usable(b)) continue;
        const Rect box = touchBox(scene, *b);
        HintTarget t = between(name, box, "", box);
        if (onScreen(scene, t.fromPoint)) return t;
    }
    return std::nullopt;
}

} // namespace pk
