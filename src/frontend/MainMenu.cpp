/*
 * Drives the main menu: start() prepares time scale, sound, mascot, progress keys and analytics,
 * then wakes the buttons after a delay. Play works in two steps, PlayFunction() and then a delayed
 * PlayAction() that requests the scene. Back, rate and the gear all go through ParentGate, each
 * with a different outcome for the right answer.
 */
#include "frontend/MainMenu.h"

#include "ads/Analytics.h"
#include "core/Progress.h"
#include "core/Utilities.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneServices.h"
#include "frontend/GrownUpsCorner.h"
#include "frontend/ParentGate.h"
#include "frontend/SoundSetting.h"

namespace pk {
namespace {

// The mascot's long-idle pose (waving) is an animator parameter.
void setIdleForLong(Scene& scene, bool value) {
    SceneObject& body = scene.find("Body");
    body.need(body.animator, "animator").parameters["isIdleForLong"] = value;
}

} // namespace

void MainMenu::start() {
    // The map sets the time scale to 2, so a return from there has to put it back to 1.
    services().setTimeScale(1);
    sound::apply(services());
    setIdleForLong(scene(), true);
    for (const progress::Key* key :
         {&progress::TotalCoins, &progress::LevelCompletedNo, &progress::HintShown})
        progress::createIfMissing(services().store(), *key);
    analytics::startService();
    invoke("EnableButtons", 1.0f);
}

void MainMenu::EnableButtons() {
    Utilities& u = Utilities::Instance();
    u.buttonEnableDisable("playBtn", true);
    u.buttonEnableDisable("rateBtn", true);
}

void MainMenu::OnBack() {
    SceneObject* gate = nullptr;
    // findAll() also returns the gate while it is switched off; with several of that name the last
    // one is used.
    for (SceneObject* o : scene().findAll("parentGate"))
        gate = o;
    if (!gate) return;
    if (gate->activeInHierarchy()) return; // already asking
    if (auto* g = gate->get<ParentGate>()) g->AskToQuit();
}

void MainMenu::PlayFunction() {
    setIdleForLong(scene(), false);
    Utilities::Instance().buttonEnableDisable("playBtn", false);
    invoke("PlayAction", 0.5f);
}

void MainMenu::PlayAction() {
    services().requestScene("CreatingElements");
}

void MainMenu::CornerFunction() {
    openCornerThroughGate(scene());
}

void MainMenu::RateFunction() {
    log::debug("rate");
    ParentGate::openOutside(scene(), services().settings().string("urls.storePage"));
}

} // namespace pk
