/*
 * Makes the kitchen's script type and its methods known to the script registry by name, so that
 * scene data and the drag component can call them through strings.
 */
#include "kitchen/KitchenScripts.h"

#include "engine/scene/ScriptRegistry.h"
#include "kitchen/CreatingElements.h"

namespace pk {

// The compiler checks the member pointers but not the strings, so renaming a method in C++ leaves
// its old name valid here, while changing a string breaks whatever calls it by that name. Only the
// entry steps are listed: "Flour" is, but the FlourAction coroutine it starts is private and stays
// out. Spices is the one entry that takes an argument, the shaker that was dropped.
void registerKitchenScripts(ScriptRegistry& registry) {
    // MoveZoomCamera takes three numbers, so it is called from code only.
    registry.add<CreatingElements>("CreatingElements")
        .method("PlayDialogueYesFunction", &CreatingElements::PlayDialogueYesFunction)
        .method("PlayDialogueNoFunction", &CreatingElements::PlayDialogueNoFunction)
        .method("SoundsOnObjectArrived", &CreatingElements::SoundsOnObjectArrived)
        .method("ObjectsArrived", &CreatingElements::ObjectsArrived)
        .method("onTaskComplete", &CreatingElements::onTaskComplete)
        .method("Flour", &CreatingElements::Flour)
        .method("Yeast", &CreatingElements::Yeast)
        .method("Salt", &CreatingElements::Salt)
        .method("Oil", &CreatingElements::Oil)
        .method("WaterJug", &CreatingElements::WaterJug)
        .method("TableNapkin", &CreatingElements::TableNapkin)
        .method("BowlNapkin", &CreatingElements::BowlNapkin)
        .method("DoughBowl", &CreatingElements::DoughBowl)
        .method("MixerOn", &CreatingElements::MixerOn)
        .method("PouringDough", &CreatingElements::PouringDough)
        .method("FlattenDough", &CreatingElements::FlattenDough)
        .method("KittyMould", &CreatingElements::KittyMould)
        .method("HeartMould", &CreatingElements::HeartMould)
        .method("StarMould", &CreatingElements::StarMould)
        .method("Tomato", &CreatingElements::Tomato)
        .method("Onion", &CreatingElements::Onion)
        .method("Capsicum", &CreatingElements::Capsicum)
        .method("TomatoCutting", &CreatingElements::TomatoCutting)
        .method("OnionCutting", &CreatingElements::OnionCutting)
        .method("CapsicumCutting", &CreatingElements::CapsicumCutting)
        .method("TCP", &CreatingElements::TCP)
        .method("OCP", &CreatingElements::OCP)
        .method("CCP", &CreatingElements::CCP)
        .method("TurnOnStove", &CreatingElements::TurnOnStove)
        .method("Spices", &CreatingElements::Spices)
        .method("PanLid", &CreatingElements::PanLid)
        .method("Pan", &CreatingElements::Pan)
        .method("MixerBowl", &CreatingElements::MixerBowl)
        .method("MapFunction", &CreatingElements::MapFunction)
        .method("MapAction", &CreatingElements::MapAction)
        .method("HomeFunction", &CreatingElements::HomeFunction)
        .method("HomeAction", &CreatingElements::HomeAction);
}

} // namespace pk
