/*
 * Holds the table of drop rules and applies it to an object being dragged. applyDropRules narrows
 * the table by scene, object name, game progress and finally the pivot's position, and hands what
 * is left to run, which ends the drag as the rule's action asks and then calls the step by name.
 * Progress is read from GameManager and not written here, so the steps themselves must move the
 * flags on for an object to get its next use.
 */
#include "input/DropRules.h"

#include "core/GameManager.h"
#include "core/Utilities.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace pk {
namespace {

constexpr std::string_view kKitchen = "CreatingElements";
constexpr std::string_view kRestaurant = "ServingScene";
// The restaurant's rules pair this name with kRestaurant, while the kitchen's give one name twice:
// the scene a rule belongs to and the object whose script takes its steps are separate fields.
constexpr std::string_view kStation = "PreppingPizza";

// The ketchup layer grows by this much in alpha and in x and y scale on every
// drag frame the finger pad spends over the pizza, until its y scale reaches 1.
constexpr float kRubStep = 0.005f;

// The condition for rules that have none, so that applyDropRules can call holds on each rule
// without a special case.
bool always(std::string_view, const GameManager&) {
    return true;
}

// Only the pivot counts: a dragged object whose picture overlaps the target has not reached it
// until its pivot is inside the target's box.
bool reached(SceneObject& dragged, const DropRule& rule, Vec2 pivot) {
    SceneObject& target = dragged.scene().find(targetName(rule, dragged.name()));
    std::optional<Rect> box = rendererBounds(target);
    // A target without a box is an error in the scene, not a miss; returning false would leave a
    // drop that silently never works.
    if (!box) throw MissingPartError(target.name(), "renderer");
    return box->containsStrictly(pivot);
}

void endDrag(Utilities& u, std::string_view name) {
    u.destroyDrag(name);
    u.stopTween(name);
    u.destroyScaleBtn(name);
}

// Ends the drag first and calls the step last, so the step takes over an object the finger no
// longer moves. The ketchup rub is the exception: it returns early, with the drag intact, until
// the layer is full.
void run(SceneObject& dragged, const DropRule& rule, const DropStep& step) {
    Utilities& u = Utilities::Instance();
    // Copied: the step may rename or destroy the object.
    const std::string name = dragged.name();
    // Spices share one step method, and so do the four pizzas, so those steps are given the object
    // to tell which one was dropped. The others get null.
    SceneObject* argument = step.passObject ? &dragged : nullptr;
    switch (rule.action) {
    case DropAction::EndDragThenStep:
        endDrag(u, name);
        break;
    case DropAction::KetchupRub: {
        std::string layer = GameManager::Instance().pizzaShape + "KetchupLayer";
        // The y scale alone decides when the rub is done. A layer at 0.9 needs about 20 frames of
        // 0.005 to reach 1; the next frame over the pizza then removes the drag and calls the
        // step.
        if (u.getYScale(layer) < 1) {
            // A layer that starts nearly opaque must not be pushed past full alpha.
            float alpha = std::min(1.0f, u.getAlphaSprite(layer) + kRubStep);
            u.changeColorSprite(layer, 1, 1, 1, alpha);
            u.changeScale(layer, u.getXScale(layer) + kRubStep, u.getYScale(layer) + kRubStep);
            return; // keeps dragging
        }
        u.destroyDrag(name); // the pad never pulses: no pulse to stop
        break;
    }
    case DropAction::ServePizza:
        // The same three calls as endDrag, but with the drag removed last.
        u.stopTween(name);
        u.destroyScaleBtn(name);
        u.destroyDrag(name);
        break;
    }
    // The step's holder is the scene's script of that name on the object of that name.
    u.callScript(rule.stepsOn, rule.stepsOn, step.method, argument);
}

} // namespace

// The table is built on the first call and then shared by reference, so checking it on each drag
// frame copies no rules.
const std::vector<DropRule>& dropRules() {
    using A = DropAction;
    using T = TargetOf;
    using G = const GameManager&;
    static const std::vector<DropRule> rules = {
        // --- Kitchen -----------------------------------------------------------------
        // The oil and the water jug go to the bowl until the vegetables are cut;
        // after that they belong to the sauce (rule 13).
        {1,
         kKitchen,
         kKitchen,
         {{"yeast", "Yeast"},
          {"flour", "Flour"},
          {"salt", "Salt"},
          {"oil", "Oil"},
          {"waterJug", "WaterJug"},
          {"tableNapkin", "TableNapkin"}},
         [](std::string_view n, G g) {
             // Only the two names shared with rule 13 look at the flag; the other four may be
             // dropped at any time. Rule 13 needs the same flag set, so for any one state of the
             // flags oil has a single target: the bowl or the pan.
             return (n != "oil" && n != "waterJug") || !g.capsicumCuttingDone;
         },
         T::Fixed,
         "yeastRect",
         A::EndDragThenStep},
        {2,
         kKitchen,
         kKitchen,
         {{"bowlNapkin", "BowlNapkin"}},
         always,
         T::Fixed,
         "tableNapkin",
         A::EndDragThenStep},
        {3,
         kKitchen,
         kKitchen,
         {{"doughBowl", "PouringDough"}},
         [](std::string_view, G g) { return g.mixingDone; },
         T::Fixed,
         "board",
         A::EndDragThenStep},
        {4,
         kKitchen,
         kKitchen,
         {{"doughBowl", "DoughBowl"}},
         [](std::string_view, G g) { return !g.mixingDone; },
         T::Fixed,
         "doughBowlInd",
         A::EndDragThenStep},
        {5,
         kKitchen,
         kKitchen,
         {{"rollingPin", "FlattenDough"},
          {"kittyMould", "KittyMould"},
          {"heartMould", "HeartMould"},
          {"starMould", "StarMould"}},
         always,
         T::Fixed,
         "board",
         A::EndDragThenStep},
        {6,
         kKitchen,
         kKitchen,
         {{"tomato", "Tomato"}, {"onion", "Onion"}, {"capsicum", "Capsicum"}},
         always,
         T::Fixed,
         "cuttingBoard",
         A::EndDragThenStep},
        // The knife cuts the vegetables in the order tomato, onion, capsicum.
        {7,
         kKitchen,
         kKitchen,
         {{"knife", "TomatoCutting"}},
         [](std::string_view, G g) {
             // Rules 7 to 9 exclude one another, so the knife has at most one target at a time. No
             // flag set gives the tomato, the tomato's flag alone the onion, tomato and onion
             // together the capsicum; with all three set no knife rule holds. A new vegetable
             // needs its flag in each of these conditions.
             return !g.tomatoCuttingDone && !g.onionCuttingDone && !g.capsicumCuttingDone;
         },
         T::Fixed,
         "tomato",
         A::EndDragThenStep},
        {8,
         kKitchen,
         kKitchen,
         {{"knife", "OnionCutting"}},
         [](std::string_view, G g) {
             return g.tomatoCuttingDone && !g.onionCuttingDone && !g.capsicumCuttingDone;
         },
         T::Fixed,
         "onion",
         A::EndDragThenStep},
        {9,
         kKitchen,
         kKitchen,
         {{"knife", "CapsicumCutting"}},
         [](std::string_view, G g) {
             return g.tomatoCuttingDone && g.onionCuttingDone && !g.capsicumCuttingDone;
         },
         T::Fixed,
         "capsicum",
         A::EndDragThenStep},
        {10,
         kKitchen,
         kKitchen,
         {{"TCP", "TCP"}, {"OCP", "OCP"}, {"CCP", "CCP"}},
         always,
         T::Dragged,
         "Ind",
         A::EndDragThenStep},
        // After the lid's first step its second drop goes to its marker and the pan
        // to the mixer bowl; before it, the sauce ingredients go into the pan.
        {11,
         kKitchen,
         kKitchen,
         {{"panLid", "PanLid"}},
         [](std::string_view, G g) { return g.LidDone; },
         T::Fixed,
         "panLidInd",
         A::EndDragThenStep},
        {12,
         kKitchen,
         kKitchen,
         {{"pan", "Pan"}},
         [](std::string_view, G g) { return g.LidDone; },
         T::Fixed,
         "mixerBowl",
         A::EndDragThenStep},
        {13,
         kKitchen,
         kKitchen,
         {{"oil", "Oil"},
          {"waterJug", "WaterJug"},
          {"spice1", "Spices", true},
          {"spice2", "Spices", true},
          {"spice3", "Spices", true},
          {"panLid", "PanLid"}},
         [](std::string_view, G g) { return !g.LidDone && g.capsicumCuttingDone; },
         T::Fixed,
         "pan",
         A::EndDragThenStep},
        {14,
         kKitchen,
         kKitchen,
         {{"mixerBowl", "MixerBowl"}},
         always,
         T::Fixed,
         "mixerBowlInd",
         A::EndDragThenStep},
        // --- Restaurant --------------------------------------------------------------
        {15,
         kRestaurant,
         kStation,
         {{"prepRect", "PrepRect"}},
         always,
         T::PizzaShape,
         "Pizza",
         A::KetchupRub},
        {16,
         kRestaurant,
         kStation,
         {{"circlePizza", "TakeToMouth", true},
          {"kittyPizza", "TakeToMouth", true},
          {"starPizza", "TakeToMouth", true},
          {"heartPizza", "TakeToMouth", true}},
         always,
         T::Fixed,
         "eatingRect",
         A::ServePizza},
    };
    // The reference stays valid for the rest of the program, as the table is a static local.
    return rules;
}

// Builds the name to look up in the scene. Rule 10 appends to the dragged name, so "TCP" looks for
// "TCPInd"; rule 15 puts the current shape in front, so a pizzaShape of "kitty" looks for
// "kittyPizza".
std::string targetName(const DropRule& rule, std::string_view dragged) {
    switch (rule.targetOf) {
    case TargetOf::Fixed:
        return std::string(rule.target);
    case TargetOf::Dragged:
        return std::string(dragged) + std::string(rule.target);
    case TargetOf::PizzaShape:
        return GameManager::Instance().pizzaShape + std::string(rule.target);
    }
    // Reached only by a value outside the three cases, each of which returns; the plain target
    // name is the fallback.
    return std::string(rule.target);
}

std::vector<int> applyDropRules(SceneObject& dragged, std::string_view sceneName, Vec2 pivot) {
    std::vector<int> ran;
    // Copied so that the remaining rules are matched against the name the object had when the call
    // began, even if a step renames it.
    const std::string name = dragged.name();
    // The loop does not stop at the first rule that runs, so order matters: where two rules fit,
    // the earlier one's step is called first.
    for (const DropRule& rule : dropRules()) {
        if (rule.scene != sceneName) continue;
        auto step = std::ranges::find(rule.steps, std::string_view(name), &DropStep::object);
        if (step == rule.steps.end()) continue;
        // Asked afresh for each rule, so a flag changed by a step that has just run already counts
        // for the rules after it.
        if (!rule.holds(name, GameManager::Instance())) continue;
        // Checked last because it looks the target up: targets of other scenes, or of rules whose
        // condition does not hold yet, need not exist.
        if (!reached(dragged, rule, pivot)) continue;
        run(dragged, rule, *step);
        // Also noted for a ketchup rub that only grew the layer, so a number in the result does
        // not prove that the step was called or the drag ended.
        ran.push_back(rule.number);
    }
    return ran;
}

} // namespace pk
