/*
 * Counts unpaused real time into the shared GameManager and, once the stored limit is reached at a
 * calm moment, shows a card, stops game time and ends at the main menu. Each update either runs
 * down the card or adds to the count, with the sign of m_left deciding which.
 */
#include "core/BreakReminder.h"

#include "core/Cards.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/Utilities.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneServices.h"
#include "engine/time/Clock.h"

namespace pk {
namespace {

constexpr const char* kCard = "breakCard";
constexpr const char* kVoice = "breakVoice";
constexpr const char* kMenu = "MainMenu";

SceneObject* anyNamed(const Scene& scene, const char* name) {
    auto all = scene.findAll(name);
    return all.empty() ? nullptr : all.front();
}

} // namespace

void BreakReminder::start() {
    for (SceneObject* o : scene().findAll(object().name()))
        if (o != &object() && o->survivesSceneLoad && o->get<BreakReminder>()) {
            // The one from an earlier scene keeps counting; this copy goes.
            m_stepAside = true;
            object().destroy();
            return;
        }
    // Set after the search, so a later copy's start() can recognise this one.
    object().survivesSceneLoad = true;
}

void BreakReminder::update() {
    if (m_stepAside) return;
    const Clock& clock = scene().clock();
    if (showing()) {
        // Real time, because show() sets the time scale to 0.
        m_left -= clock.realDelta();
        if (m_left <= 0) finish();
        return;
    }
    GameManager& game = GameManager::Instance();
    const int minutes = progress::get(services().store(), progress::BreakMinutes);
    // Zero or less turns the reminder off and drops the time counted so far.
    if (minutes <= 0) {
        game.playedSeconds = 0;
        return;
    }
    if (!clock.paused()) game.playedSeconds += clock.realDelta();
    // 15 minutes is due at 900 s; if not calm, the count stays and each update tries again.
    if (game.playedSeconds >= static_cast<float>(minutes) * 60 && calm()) show();
}

bool BreakReminder::calm() const {
    // Never under a finger (a drag in the middle), a card or an ad, nor while
    // the next scene is on its way.
    return !services().pointerEvent().held && !cardShown(scene());
}

void BreakReminder::show() {
    SceneObject* card = anyNamed(scene(), kCard);
    // Without a card m_left stays negative, so game time is never stopped.
    if (!card) return;
    card->setActive(true);
    if (SceneObject* voice = anyNamed(scene(), kVoice)) Utilities::Instance().playSound(*voice);
    m_scale = services().timeScale();
    services().setTimeScale(0);
    m_left = kShownSeconds;
    log::info("time for a break");
}

void BreakReminder::finish() {
    // Not 0, which showing() still takes as shown.
    m_left = -1;
    GameManager::Instance().playedSeconds = 0;
    if (SceneObject* card = anyNamed(scene(), kCard)) card->setActive(false);
    if (scene().name() == kMenu)
        services().setTimeScale(m_scale);
    else
        services().requestScene(kMenu); // the menu starts its own time
}

} // namespace pk
