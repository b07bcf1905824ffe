#include "rules/DropRules.h"

#include "core/GameManager.h"

#include <algorithm>

namespace pk {
namespace {

constexpr std::string_view kKitchen = "CreatingElements";
constexpr std::string_view kRestaurant = "ServingScene";
constexpr std::string_view kStation = "PreppingPizza";

using G = GameManager;
using Name = std::string_view;

// The conditions, named for how far the child has come.
bool always(Name, const G&) {
    return true;
}
// The oil and the water jug go to the bowl until the vegetables are cut; after
// that they belong to the sauce (rule 13). The rule's other objects always may.
bool bowlTakesIt(Name n, const G& g) {
    return (n != "oil" && n != "waterJug") || !g.capsicumCuttingDone;
}
bool mixed(Name, const G& g) {
    return g.mixingDone;
}
bool notMixed(Name, const G& g) {
    return !g.mixingDone;
}
// The knife cuts the vegetables in the order tomato, onion, capsicum.
bool nothingCut(Name, const G& g) {
    return !g.tomatoCuttingDone && !g.onionCuttingDone && !g.capsicumCuttingDone;
}
bool tomatoCut(Name, const G& g) {
    return g.tomatoCuttingDone && !g.onionCuttingDone && !g.capsicumCuttingDone;
}
bool onionCut(Name, const G& g) {
    return g.tomatoCuttingDone && g.onionCuttingDone && !g.capsicumCuttingDone;
}
// After the lid's first step its second drop goes to its marker and the pan to
// the mixer bowl; before it, once all is cut, the sauce ingredients go into the pan.
bool lidOn(Name, const G& g) {
    return g.LidDone;
}
bool sauceOpen(Name, const G& g) {
    return !g.LidDone && g.capsicumCuttingDone;
}

} // namespace

const std::vector<DropRule>& dropRules() {
    // How the target is named: as written, after the dragged object, after the pizza's shape.
    constexpr TargetOf as = TargetOf::Fixed, afterIt = TargetOf::Dragged,
                       afterShape = TargetOf::PizzaShape;
    constexpr DropAction drop = DropAction::EndDragThenStep, rub = DropAction::KetchupRub,
                         serve = DropAction::ServePizza;
    constexpr bool withIt = true; // the step receives the dragged object
    // One rule a line: number, scene, steps' holder, condition, how the target is
    // named, target, action, then the dragged objects and the step each starts.
    // clang-format off
    static const std::vector<DropRule> rules = {
        // no  scene        holder      condition    target named  target          action
        // --- Kitchen -------------------------------------------------------------------------
        {1,  kKitchen,    kKitchen,   bowlTakesIt, as,         "yeastRect",    drop,
             {{"yeast", "Yeast"}, {"flour", "Flour"}, {"salt", "Salt"}, {"oil", "Oil"},
              {"waterJug", "WaterJug"}, {"tableNapkin", "TableNapkin"}}},
        {2,  kKitchen,    kKitchen,   always,      as,         "tableNapkin",  drop,  {{"bowlNapkin", "BowlNapkin"}}},
        {3,  kKitchen,    kKitchen,   mixed,       as,         "board",        drop,  {{"doughBowl", "PouringDough"}}},
        {4,  kKitchen,    kKitchen,   notMixed,    as,         "doughBowlInd", drop,  {{"doughBowl", "DoughBowl"}}},
        {5,  kKitchen,    kKitchen,   always,      as,         "board",        drop,
             {{"rollingPin", "FlattenDough"}, {"kittyMould", "KittyMould"},
              {"heartMould", "HeartMould"}, {"starMould", "StarMould"}}},
        {6,  kKitchen,    kKitchen,   always,      as,         "cuttingBoard", drop,
             {{"tomato", "Tomato"}, {"onion", "Onion"}, {"capsicum", "Capsicum"}}},
        {7,  kKitchen,    kKitchen,   nothingCut,  as,         "tomato",       drop,  {{"knife", "TomatoCutting"}}},
        {8,  kKitchen,    kKitchen,   tomatoCut,   as,         "onion",        drop,  {{"knife", "OnionCutting"}}},
        {9,  kKitchen,    kKitchen,   onionCut,    as,         "capsicum",     drop,  {{"knife", "CapsicumCutting"}}},
        {10, kKitchen,    kKitchen,   always,      afterIt,    "Ind",          drop,
             {{"TCP", "TCP"}, {"OCP", "OCP"}, {"CCP", "CCP"}}},
        {11, kKitchen,    kKitchen,   lidOn,       as,         "panLidInd",    drop,  {{"panLid", "PanLid"}}},
        {12, kKitchen,    kKitchen,   lidOn,       as,         "mixerBowl",    drop,  {{"pan", "Pan"}}},
        {13, kKitchen,    kKitchen,   sauceOpen,   as,         "pan",          drop,
             {{"oil", "Oil"}, {"waterJug", "WaterJug"}, {"spice1", "Spices", withIt},
              {"spice2", "Spices", withIt}, {"spice3", "Spices", withIt}, {"panLid", "PanLid"}}},
        {14, kKitchen,    kKitchen,   always,      as,         "mixerBowlInd", drop,  {{"mixerBowl", "MixerBowl"}}},
        // --- Restaurant ----------------------------------------------------------------------
        {15, kRestaurant, kStation,   always,      afterShape, "Pizza",        rub,   {{"prepRect", "PrepRect"}}},
        {16, kRestaurant, kStation,   always,      as,         "eatingRect",   serve,
             {{"circlePizza", "TakeToMouth", withIt}, {"kittyPizza", "TakeToMouth", withIt},
              {"starPizza", "TakeToMouth", withIt}, {"heartPizza", "TakeToMouth", withIt}}},
    };
    // clang-format on
    return rules;
}

std::string targetName(const DropRule& rule, std::string_view dragged) {
    switch (rule.targetOf) {
    case TargetOf::Fixed:
        return std::string(rule.target);
    case TargetOf::Dragged:
        return std::string(dragged) + std::string(rule.target);
    case TargetOf::PizzaShape:
        return GameManager::Instance().pizzaShape + std::string(rule.target);
    }
    return std::string(rule.target);
}

bool appliesTo(const DropRule& rule, std::string_view scene, std::string_view dragged,
               const GameManager& game) {
    if (rule.scene != scene) return false;
    if (std::ranges::find(rule.steps, dragged, &DropStep::object) == rule.steps.end()) return false;
    return rule.holds(dragged, game);
}

const DropRule* firstRuleFor(std::string_view scene, std::string_view dragged,
                             const GameManager& game) {
    for (const DropRule& rule : dropRules())
        if (appliesTo(rule, scene, dragged, game)) return &rule;
    return nullptr;
}

} // namespace pk
