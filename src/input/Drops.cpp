#include "input/Drops.h"

#include "core/GameManager.h"
#include "core/Utilities.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Scene.h"
#include "engine/time/StepPacer.h"
#include "rules/DropRules.h"

#include <algorithm>

namespace pk {
namespace {

bool reached(SceneObject& dragged, const DropRule& rule, Vec2 pivot) {
    SceneObject& target = dragged.scene().find(targetName(rule, dragged.name()));
    std::optional<Rect> box = rendererBounds(target);
    if (!box) throw MissingPartError(target.name(), "renderer");
    return box->containsStrictly(pivot);
}

void endDrag(Utilities& u, std::string_view name) {
    u.destroyDrag(name);
    u.stopTween(name);
    u.destroyScaleBtn(name);
}

void run(SceneObject& dragged, const DropRule& rule, const DropStep& step) {
    Utilities& u = Utilities::Instance();
    // Copied: the step may rename or destroy the object.
    const std::string name = dragged.name();
    SceneObject* argument = step.passObject ? &dragged : nullptr;
    switch (rule.action) {
    case DropAction::EndDragThenStep:
        endDrag(u, name);
        break;
    case DropAction::KetchupRub: {
        std::string layer = GameManager::Instance().pizzaShape + "KetchupLayer";
        if (u.getYScale(layer) < 1) {
            // By the time rubbed, so a slow screen spreads as much a second.
            const float grow = kRubStep * sixtiethsIn(dragged.scene().clock());
            // A layer that starts nearly opaque must not be pushed past full alpha.
            float alpha = std::min(1.0f, u.getAlphaSprite(layer) + grow);
            u.changeColorSprite(layer, 1, 1, 1, alpha);
            u.changeScale(layer, u.getXScale(layer) + grow, u.getYScale(layer) + grow);
            return; // keeps dragging
        }
        u.destroyDrag(name);           // the pad never pulses: no pulse to stop
        u.stopSound(kKetchupRubSound); // the finger is still down, the rubbing is over
        break;
    }
    case DropAction::ServePizza:
        u.stopTween(name);
        u.destroyScaleBtn(name);
        u.destroyDrag(name);
        break;
    }
    // The step's holder is the scene's script of that name on the object of that name.
    u.callScript(rule.stepsOn, rule.stepsOn, step.method, argument);
}

} // namespace

std::vector<int> applyDropRules(SceneObject& dragged, std::string_view sceneName, Vec2 pivot) {
    std::vector<int> ran;
    const std::string name = dragged.name();
    for (const DropRule& rule : dropRules()) {
        if (!appliesTo(rule, sceneName, name, GameManager::Instance())) continue;
        if (!reached(dragged, rule, pivot)) continue;
        auto step = std::ranges::find(rule.steps, std::string_view(name), &DropStep::object);
        run(dragged, rule, *step);
        ran.push_back(rule.number);
    }
    return ran;
}

} // namespace pk
