#pragma once
// The preparation station: the reference picture, ketchup, cheese and vegetable
// pieces on the ordered pizza, the recipe check that gates the done button, the
// bake in the serving area's oven and the hand-over to the customer's mouth.
// One, on the object "PreppingPizza"; the drag component starts its drop steps
// (PrepRect, TakeToMouth) by name. Not the restaurant: customers, the patience
// timer and the reset between customers belong to ServingScript.

#include "engine/scene/Script.h"

#include <string>
#include <string_view>
#include <vector>

namespace pk {

class SceneObject;

class PreppingPizza : public Script {
public:
    SceneObject* overlay = nullptr;    ///< dims the station behind the guide text
    SceneObject* preIndText = nullptr; ///< the guide text of the first pizza
    /// The pieces of each vegetable, collected by tag when the pizza is finished.
    /// They hold objects of that moment only: read them in the same frame.
    std::vector<SceneObject*> capsicums, mushrooms, tomatos, onions, olives, pepperonis;
    std::vector<SceneObject*> emptyArray; ///< what a list not yet collected holds

    /// The per-frame check: the six topping flags, the done and reset buttons.
    void update() override;

    void CloseRefPopUpFunction(); ///< closes the reference picture, reopens the stage
    void activeKetchupIconBtn();  ///< offers the ketchup icon
    void ketchupIconFunction();
    /// The ketchup is spread to full size (the finger pad's drop step).
    void PrepRect();
    void cheeseIconFunction();
    /// The vegetable icons: each only chooses what the next tap on the pizza places.
    void pepperoniIconFunction();
    void tomatoIconFunction();
    void onionIconFunction();
    void mushroomIconFunction();
    void oliveIconFunction();
    void capsicumIconFunction();
    void ResetPreparationFunction(); ///< takes every piece off; the layers stay
    void HintFunction();             ///< opens the reference picture again
    void onTaskComplete();           ///< voice line, "task_s", "task_p" in the middle of the view
    /// Finishes the pizza and bakes it; ignored while a pizza is already finished.
    void DonePreparingFunction();
    /// The baked pizza reached the customer's mouth (drop step; `pizza` is S + "Pizza").
    void TakeToMouth(SceneObject* pizza);
    /// The customer ran out of patience and left: every step of this order ends
    /// where it is (the plate stays, no pizza is offered) and the countdown goes.
    void StopBaking();

private:
    /// onTaskComplete with its sparkles over `spot`: the baked pizza is on the
    /// counter, away from the middle of the view.
    void onTaskCompleteAt(std::string_view spot);
    Sequence ketchupIconAction();
    Sequence cheeseIconAction();
    Sequence BakingInOven();
    Sequence TakeToMouthAction(std::string pza);
    /// Shows the first-pizza guide for 4 s with the patience timer held.
    Sequence Guide(std::string sound, std::string text);
    void collectPieces();
    void bringInFrontOfTheOven();

    // Set by the done button, cleared when the next pizza's vegetable step opens:
    // a pizza is finished and baked once.
    bool m_finished = false;
};

} // namespace pk
