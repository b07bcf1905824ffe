#include "core/TurnScreen.h"

#include "core/Utilities.h"
#include "engine/audio/Audio.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneServices.h"

#include <algorithm>
#include <cmath>

namespace pk {
namespace {

// One loop of the picture, in real seconds: the phone stands, turns a quarter
// to the left, lies on its side a while, then stands up again.
constexpr float kStand = 0.7f, kTurn = 0.6f, kLie = 1.1f, kBack = 0.5f;
constexpr float kLoop = kStand + kTurn + kLie + kBack;

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float turnAngle(float t) {
    t = std::fmod(t, kLoop);
    if (t < kStand) return 0;
    t -= kStand;
    if (t < kTurn) return 90 * smooth(t / kTurn);
    t -= kTurn;
    if (t < kLie) return 90;
    return 90 * (1 - smooth((t - kLie) / kBack));
}

} // namespace

void TurnScreen::update() {
    const Viewport& screen = services().pointerEvent().camera.viewport;
    const bool up = upright(screen.width, screen.height);
    if (up && !m_upright) standStill();
    if (!up && m_upright) goOn();
    if (!m_upright) return;
    // A script that set its own time scale or started a sound meanwhile (a
    // scene's first frame) is held too; what it set is what comes back.
    if (services().timeScale() != 0) {
        m_scale = services().timeScale();
        services().setTimeScale(0);
    }
    if (!services().audio().allPaused()) services().audio().pauseAll();
    m_turn += scene().clock().realDelta();
    if (SceneObject* p = scene().tryFind(phone)) p->setLocalEuler({0, 0, turnAngle(m_turn)});
}

void TurnScreen::standStill() {
    m_upright = true;
    m_turn = 0;
    m_scale = services().timeScale();
    m_soundWasPaused = services().audio().allPaused();
    services().setTimeScale(0);
    services().audio().pauseAll();
    SceneObject& card = Utilities::Instance().anyNamed(picture);
    card.setActive(true);
}

void TurnScreen::goOn() {
    m_upright = false;
    services().setTimeScale(m_scale);
    if (!m_soundWasPaused) services().audio().resumeAll();
    SceneObject& card = Utilities::Instance().anyNamed(picture);
    card.setActive(false);
}

} // namespace pk
