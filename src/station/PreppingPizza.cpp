// Sections: Per-frame check; Reference picture and hint; Ketchup; Cheese and the vegetable step;
// Vegetables; Finishing and baking; Handing over

#include "station/PreppingPizza.h"

#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/TaskSparkle.h"
#include "core/Utilities.h"
#include "core/VoiceLines.h"
#include "engine/platform/TextTables.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"
#include "rules/Recipes.h"
#include "rules/ScriptCalls.h"

#include <array>
#include <string_view>

namespace pk {
namespace {

constexpr float kAvailable = 1.0f;   // alpha of a button the child may press
constexpr float kUnavailable = 0.3f; // alpha of one that ignores presses

constexpr std::string_view kKetchupIcon = "ketchupIcon";
constexpr std::string_view kCheeseIcon = "cheeseIcon";
constexpr std::string_view kHintBtn = "hintBtn";
constexpr std::string_view kDoneBtn = "donePreparingBtn";
constexpr std::string_view kResetBtn = "resetPreparationBtn";
constexpr std::string_view kPad = "prepRect";
constexpr std::string_view kPopUp = "referencePopUp";

GameManager& game() {
    return GameManager::Instance();
}

std::string pizzaPart(std::string_view part) {
    return game().pizzaShape + std::string(part);
}

std::string layerOf(const Vegetable& v) {
    return game().pizzaShape + std::string(v.name) + "Layer";
}

void buttonAvailable(std::string_view name, bool flag) {
    Utilities& u = Utilities::Instance();
    u.buttonEnableDisable(name, flag);
    u.changeColorSprite(name, 1, 1, 1, flag ? kAvailable : kUnavailable);
}

void setAlpha(std::string_view name, float alpha) {
    Utilities::Instance().changeColorSprite(name, 1, 1, 1, alpha);
}

// The patience timer runs from the order bubble to the hand-over; the only
// other thing that stops it is the time-out, which walks the customer out and
// resets the station. A step that finds it stopped has lost its customer.
bool customerWalkedOut() {
    return !game().timePass;
}

// Which list of the station holds the pieces of which vegetable.
std::vector<SceneObject*>& piecesOf(PreppingPizza& p, std::string_view vegetable) {
    if (vegetable == "Pepperoni") return p.pepperonis;
    if (vegetable == "Tomato") return p.tomatos;
    if (vegetable == "Onion") return p.onions;
    if (vegetable == "Mushroom") return p.mushrooms;
    if (vegetable == "Olive") return p.olives;
    return p.capsicums;
}

void setGuideText(SceneObject& text, std::string_view line) {
    // The guide is an interface text; a text mesh works as well.
    if (text.uiText)
        text.uiText->text = std::string(line);
    else
        Utilities::Instance().changeText(text, line);
}

} // namespace

// --- Per-frame check ----------------------------------------------------------------

void PreppingPizza::update() {
    // Before the first order of a run there is no pizza to look at.
    if (game().pizzaShape.empty()) return;

    Toppings present{};
    bool any = false;
    for (std::size_t i = 0; i < kVegetableCount; ++i) {
        const Vegetable& v = vegetables()[i];
        present[i] = Utilities::Instance().liveChildCount(layerOf(v)) > 0;
        game().*v.flag = present[i];
        any = any || present[i];
    }
    // A flavour no customer orders leaves the done button as it is.
    if (const Recipe* recipe = recipeFor(game().pizzaFlavor))
        buttonAvailable(kDoneBtn, matches(*recipe, present));
    buttonAvailable(kResetBtn, any);
}

// --- Reference picture and hint -----------------------------------------------------

void PreppingPizza::CloseRefPopUpFunction() {
    Utilities& u = Utilities::Instance();
    u.changePosition(kPopUp, 0, 6);
    u.buttonEnableDisable(kHintBtn, true);

    // The per-frame check sets these two to their true state from the next frame.
    buttonAvailable(kDoneBtn, true);
    buttonAvailable(kResetBtn, true);
    setAlpha(kHintBtn, kAvailable);

    // Reopen the stage the pizza is at, latest first.
    if (u.isSpriteEnabled(pizzaPart("CheeseLayer"))) {
        for (const Vegetable& v : vegetables())
            u.buttonEnableDisable(v.icon, true);
    } else if (u.getXScale(pizzaPart("KetchupLayer")) >= 1) {
        u.buttonEnableDisable(kCheeseIcon, true);
    } else if (Utilities::Instance().componentOf(kPad, "mopcDrag")) {
        Utilities::Instance().componentEnableDisable(kPad, "mopcDrag", true); // rubbing resumes
    } else {
        activeKetchupIconBtn();
    }
}

void PreppingPizza::HintFunction() {
    Utilities& u = Utilities::Instance();
    u.buttonEnableDisable(kHintBtn, false);
    u.changePosition(kPopUp, 0, 0);
    buttonAvailable(kDoneBtn, false);
    buttonAvailable(kResetBtn, false);
    setAlpha(kHintBtn, kUnavailable);
    u.buttonEnableDisable(kKetchupIcon, false);
    u.buttonEnableDisable(kCheeseIcon, false);
    for (const Vegetable& v : vegetables())
        u.buttonEnableDisable(v.icon, false);
    if (Utilities::Instance().componentOf(kPad, "mopcDrag"))
        Utilities::Instance().componentEnableDisable(kPad, "mopcDrag", false);
}

// --- Ketchup ------------------------------------------------------------------------

void PreppingPizza::activeKetchupIconBtn() {
    Utilities& u = Utilities::Instance();
    u.playSound("correct_s");
    u.buttonEnableDisable(kKetchupIcon, true);
    Utilities::Instance().jellyEnableDisable(kKetchupIcon, true);
}

void PreppingPizza::ketchupIconFunction() {
    Utilities::Instance().buttonEnableDisable(kKetchupIcon, false);
    Utilities::Instance().jellyEnableDisable(kKetchupIcon, false);
    start(ketchupIconAction(), "ketchupIconAction");
}

Sequence PreppingPizza::ketchupIconAction() {
    if (progress::get(services().store(), progress::HintShown) == 0) {
        co_await Guide(
            "guide_t2",
            services().texts().text("guide.ketchup", "Rub your finger on pizza to spread Ketchup"));
        onTaskComplete();
    }
    // The drop rules grow the ketchup while the pad is rubbed over the pizza.
    Utilities::Instance().addDrag(kPad);
}

void PreppingPizza::PrepRect() {
    Utilities& u = Utilities::Instance();
    onTaskComplete();
    u.destroyBC2D(kPad); // the next customer's addDrag gives it a fresh one
    u.changePosition(kPad, 0, 0);
    u.buttonEnableDisable(kCheeseIcon, true);
    Utilities::Instance().jellyEnableDisable(kCheeseIcon, true);
}

// --- Cheese and the vegetable step ----------------------------------------------------

void PreppingPizza::cheeseIconFunction() {
    Utilities& u = Utilities::Instance();
    u.buttonEnableDisable(kCheeseIcon, false);
    Utilities::Instance().jellyEnableDisable(kCheeseIcon, false);
    u.SpriteEnableDisable(pizzaPart("CheeseLayer"), true);
    start(cheeseIconAction(), "cheeseIconAction");
}

Sequence PreppingPizza::cheeseIconAction() {
    co_await wait(1);
    // The timer ran during that second: a customer gone by now took the station with it.
    if (customerWalkedOut()) co_return;

    if (progress::get(services().store(), progress::HintShown) == 0) {
        co_await Guide("guide_t1", services().texts().text(
                                       "guide.vegetables",
                                       "Click vegetable and tap on pizza to add that vegetable"));
        co_await wait(1);
        // Only a whole cheese guide counts: a pizza left before this point hears
        // both guides again next time.
        progress::set(services().store(), progress::HintShown, 1);
    }

    Utilities& u = Utilities::Instance();
    for (const Vegetable& v : vegetables())
        piecesOf(*this, v.name) = emptyArray;
    m_finished = false;
    for (const Vegetable& v : vegetables()) {
        u.buttonEnableDisable(v.icon, true);
        Utilities::Instance().jellyEnableDisable(v.icon, true);
    }
    Utilities::Instance().componentEnableDisable(pizzaPart("Pizza"), "ElementPrefab", true);
    u.changeSoundVolume("click_s", 1);
}

Sequence PreppingPizza::Guide(std::string sound, std::string text) {
    Utilities& u = Utilities::Instance();
    // The timer holds only if it ran: a guide must never start a stopped one.
    const bool timerWasRunning = game().timePass;
    game().timePass = false;
    if (overlay) overlay->setActive(true);
    if (preIndText) preIndText->setActive(true);
    u.buttonEnableDisable(kHintBtn, false);
    setAlpha(kHintBtn, kUnavailable);
    if (preIndText && preIndText->activeInHierarchy()) {
        u.playSound(sound);
        setGuideText(*preIndText, text);
    }
    co_await wait(4);

    u.buttonEnableDisable(kHintBtn, true);
    setAlpha(kHintBtn, kAvailable);
    if (overlay) overlay->setActive(false);
    if (preIndText) preIndText->setActive(false);
    if (timerWasRunning) game().timePass = true;
}

// --- Vegetables -------------------------------------------------------------------------

void PreppingPizza::pepperoniIconFunction() {
    game().elementSelected = "Pepperoni";
}
void PreppingPizza::tomatoIconFunction() {
    game().elementSelected = "Tomato";
}
void PreppingPizza::onionIconFunction() {
    game().elementSelected = "Onion";
}
void PreppingPizza::mushroomIconFunction() {
    game().elementSelected = "Mushroom";
}
void PreppingPizza::oliveIconFunction() {
    game().elementSelected = "Olive";
}
void PreppingPizza::capsicumIconFunction() {
    game().elementSelected = "Capsicum";
}

void PreppingPizza::ResetPreparationFunction() {
    // The pieces are the children of the layers; the layers stay.
    SceneObject& pizza = scene().find(pizzaPart("Pizza"));
    for (std::size_t i = 0; i < pizza.childCount(); ++i) {
        SceneObject& layer = pizza.child(i);
        for (std::size_t j = 0; j < layer.childCount(); ++j)
            layer.child(j).destroy();
    }
    for (const Vegetable& v : vegetables())
        game().*v.flag = false;
}

void PreppingPizza::onTaskComplete() {
    // The station's tasks happen on the pizza in the middle of its view.
    sparkleInView(scene(), 0);
    taskCompletionFeedback();
}

void PreppingPizza::onTaskCompleteAt(std::string_view spot) {
    sparkleOver(scene(), spot);
    taskCompletionFeedback();
}

// --- Finishing and baking ------------------------------------------------------------------

void PreppingPizza::DonePreparingFunction() {
    if (m_finished) return; // the button stays enabled off screen while the pizza bakes
    m_finished = true;
    Utilities& u = Utilities::Instance();

    u.changeSoundVolume("click_s", 0); // taps on the pizza are silent from now on
    game().elementSelected = "";

    u.buttonEnableDisable(kKetchupIcon, false);
    u.buttonEnableDisable(kCheeseIcon, false);
    for (const Vegetable& v : vegetables()) {
        u.buttonEnableDisable(v.icon, false);
        Utilities::Instance().jellyEnableDisable(v.icon, false);
    }

    collectPieces();
    bringInFrontOfTheOven();

    u.changePosition("woodenPlate", -2.7f, -0.35f); // inside the oven
    u.changeScale("woodenPlate", 0.18f, 0.18f);
    u.changeScaleEven("circle", 0.7f);
    u.SpriteEnableDisable("ovenTopLayer1", true);
    if (SceneObject* camera = scene().camera()) u.changePosition3d(camera->name(), 0, 0, -10);

    start(BakingInOven(), "BakingInOven");
}

void PreppingPizza::collectPieces() {
    // The pieces every recipe has, and the ordered flavour's own vegetable.
    for (const Vegetable& v : vegetables()) {
        if (!v.flavour.empty() && v.flavour != game().pizzaFlavor) continue;
        std::vector<SceneObject*>& list = piecesOf(*this, v.name);
        if (list == emptyArray) list = scene().findByTag(v.tag);
    }
}

void PreppingPizza::bringInFrontOfTheOven() {
    Utilities& u = Utilities::Instance();
    constexpr int kInFront = 50;
    SceneObject& plate = scene().find("woodenPlate");
    u.changeSpriteOrder(plate, u.spriteOrder(plate) + kInFront);
    for (std::size_t i = 0; i < plate.childCount(); ++i) {
        SceneObject& base = plate.child(i);
        u.changeSpriteOrder(base, u.spriteOrder(base) + kInFront);
        for (std::size_t j = 0; j < base.childCount(); ++j) {
            SceneObject& layer = base.child(j);
            if (layer.sprite) layer.sprite->order += kInFront;
        }
    }
    // Pieces of one vegetable share a name, so they are set one by one.
    for (const Vegetable& v : vegetables()) {
        if (!v.flavour.empty() && v.flavour != game().pizzaFlavor) continue;
        for (SceneObject* piece : piecesOf(*this, v.name))
            piece->need(piece->sprite, "sprite").order = v.bakedOrder;
    }
}

Sequence PreppingPizza::BakingInOven() {
    Utilities& u = Utilities::Instance();
    const std::string pizza = pizzaPart("Pizza");

    u.changeScale("timeMeterBg", 1, 1); // the patience meter is back
    co_await wait(0.5f);
    if (customerWalkedOut()) co_return;

    u.playSound("oven_s");
    SceneObject& cheese = scene().find(pizzaPart("CheeseLayer"));
    // A fade of an earlier bake of this shape has ended; a fresh one fades again.
    if (Script* old = cheese.getByType("FadeOutCheese")) cheese.remove(*old);
    const ScriptType* fade = ScriptRegistry::shared().find("FadeOutCheese");
    if (!fade) throw MissingPartError(cheese.name(), "registered FadeOutCheese type");
    cheese.attach(fade->create());
    u.SpriteEnableDisable(pizzaPart("MeltCheeseLayer"), true);
    int count = 5;
    u.changeText("timer", "00 : 0" + std::to_string(count));
    co_await wait(1);
    if (customerWalkedOut()) co_return;

    // The countdown shows 5 down to 0, a second each.
    for (--count; count >= 0; --count) {
        u.changeText("timer", "00 : 0" + std::to_string(count));
        co_await wait(1);
        if (customerWalkedOut()) co_return;
    }
    co_await wait(0.5f);
    if (customerWalkedOut()) co_return;

    u.scaleWithTime("circle", 0, 0, true, 0.5f, "easeInBack", "none");
    co_await wait(0.5f);
    if (customerWalkedOut()) co_return;

    u.playSound("ovenOpen_s");
    u.SpriteEnableDisable("ovenClose", false);
    u.SpriteEnableDisable("ovenTopLayer1", false);
    u.SpriteEnableDisable("ovenTopLayer2", true);
    u.SpriteEnableDisable("ovenOpen", true);
    u.SpriteEnableDisable("ovenBotLayer", true);
    co_await wait(0.5f);
    if (customerWalkedOut()) co_return;

    u.playSound("takeOut_s");
    u.moveWithTime("woodenPlate", -1.4f, -1.7f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.5f);
    if (customerWalkedOut()) co_return;

    u.playSound("ovenClose_s");
    u.SpriteEnableDisable("ovenClose", true);
    u.SpriteEnableDisable("ovenTopLayer1", false);
    u.SpriteEnableDisable("ovenTopLayer2", false);
    u.SpriteEnableDisable("ovenOpen", false);
    u.SpriteEnableDisable("ovenBotLayer", false);
    co_await wait(0.5f);
    if (customerWalkedOut()) co_return;

    u.moveWithTime("woodenPlate", -1.8f, -1.5f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.5f);
    if (customerWalkedOut()) co_return;

    u.playSound("putDown_s");
    u.scaleWithTime("woodenPlate", 0.2f, 0.2f, true, 0.3f, "easeOutBack", "none");
    co_await wait(0.3f);
    if (customerWalkedOut()) co_return;

    u.enableDisablePC(pizza, false); // no more pieces
    Utilities::Instance().componentEnableDisable(pizza, "ElementPrefab", false);
    co_await wait(0.5f);
    if (customerWalkedOut()) co_return;

    onTaskCompleteAt(pizza);
    co_await wait(0.5f);
    if (customerWalkedOut()) co_return;

    // The drag brings its own box hit area, through which the pizza is carried.
    u.playSound("correct_s");
    u.addDrag(pizza);
    u.addScaleBtn(pizza);
}

void PreppingPizza::StopBaking() {
    stopSequences();
    // A guide cut short must not leave the station dimmed.
    if (overlay) overlay->setActive(false);
    if (preIndText) preIndText->setActive(false);
    Utilities& u = Utilities::Instance();
    u.stopTween("circle");
    u.changeScaleToZero("circle");
    u.stopSound("oven_s"); // it hums for the whole bake, so a bake cut short stops it
}

// --- Handing over -----------------------------------------------------------------------------

void PreppingPizza::TakeToMouth(SceneObject* pizza) {
    if (!pizza) throw MissingPartError("PreppingPizza", "pizza to hand over");
    Utilities& u = Utilities::Instance();
    game().timePass = false; // the customer's patience is spent no more
    u.destroyBC2D(pizza->name());
    u.SpriteEnableDisable("eatingInd", false);
    start(TakeToMouthAction(pizza->name()), "TakeToMouthAction");
}

Sequence PreppingPizza::TakeToMouthAction(std::string pza) {
    co_await wait(0.2f);
    Utilities::Instance().moveWithTime(pza, 4.9f, 13.5f, true, 0.5f, "linear", "none");
    co_await wait(0.5f);
    const ScriptCall& meal = kPlayEatingAnimation;
    Utilities::Instance().callScript(meal.holder, meal.type, meal.method);
}

} // namespace pk
