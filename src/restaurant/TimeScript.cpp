/*
 * Drains a countdown by the frame time and publishes the remaining share twice, to the fill image
 * and to GameManager.servedTime. start or ResetTime must fill timeLeft first, and timePass gates
 * the whole update.
 */
#include "restaurant/TimeScript.h"

#include "core/GameManager.h"
#include "core/Utilities.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "restaurant/ServingScript.h"

namespace pk {
namespace {

constexpr float kTickFrom = 20; // seconds left from which the tick is heard

} // namespace

void TimeScript::start() {
    timeBar = &object();
    timeLeft = maxTime;
}

void TimeScript::ResetTime() {
    timeLeft = maxTime;
}

void TimeScript::update() {
    GameManager& gm = GameManager::Instance();
    if (!gm.timePass) return;
    Utilities& u = Utilities::Instance();

    if (timeLeft > 0) {
        timeLeft -= deltaTime();
        float share = maxTime > 0 ? timeLeft / maxTime : 0;
        SceneObject& bar = timeBar ? *timeBar : object();
        bar.need(bar.fillImage, "fill image").amount = share;
        gm.servedTime = share;
        if (timeLeft <= kTickFrom) u.changeSoundVolume("tick_s", 0.5f);
        return;
    }

    // The time ran out in an earlier frame: this customer leaves, once.
    u.changeSoundVolume("tick_s", 0);
    log::debug("TimesOver: True");
    // Clearing the flag makes later updates return at once, so the departure runs a single time.
    // ResetTime alone does not restart the countdown; timePass must be true again.
    gm.timePass = false;
    SceneObject& serving = scene().find("ServingScene");
    auto* script = serving.get<ServingScript>();
    if (!script) throw MissingPartError(serving.name(), "ServingScript");
    script->CustomerMoveOutOnFail();
}

} // namespace pk
