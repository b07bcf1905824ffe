#include "core/PauseCard.h"

#include "core/Cards.h"
#include "core/Utilities.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneServices.h"

namespace pk {

namespace {
void show(const std::string& name, bool on) {
    SceneObject& o = Utilities::Instance().anyNamed(name);
    if (o.activeSelf() != on) o.setActive(on);
}
} // namespace

void PauseCard::start() {
    show(card, false);
}

// Coming back from the background resumes every sound; under the card they stay still.
// A result card or an ad has its own ways on: the button waits until it is gone.
void PauseCard::update() {
    if (m_paused && !services().audio().allPaused()) services().audio().pauseAll();
    if (!m_paused && !m_leaving) show(button, !cardShown(scene()));
}

void PauseCard::Pause() {
    if (m_paused || m_leaving || cardShown(scene())) return;
    m_paused = true;
    m_scale = services().timeScale();
    services().setTimeScale(0);
    services().audio().pauseAll();
    show(button, false);
    show(card, true);
}

void PauseCard::Continue() {
    if (!m_paused) return;
    m_paused = false;
    services().setTimeScale(m_scale);
    services().audio().resumeAll();
    show(card, false);
    show(button, true);
}

void PauseCard::OnBack() {
    if (m_paused)
        Continue();
    else
        Pause();
}

void PauseCard::ToMap() {
    leave(mapMethod);
}

void PauseCard::ToHome() {
    leave(homeMethod);
}

void PauseCard::leave(const std::string& method) {
    if (!m_paused) return;
    // The exits may wait a moment in game time before they change scene.
    Continue();
    m_leaving = true;
    show(button, false);
    Utilities::Instance().callScript(exitObject, exitType, method);
}

} // namespace pk
