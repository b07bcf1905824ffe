#include "kitchen/CreatingElements.h"

#include "core/GameManager.h"
#include "core/TaskSparkle.h"
#include "core/Utilities.h"
#include "core/VoiceLines.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneServices.h"
#include "engine/time/StepPacer.h"
#include "engine/tween/TweenByName.h"
#include "engine/tween/TweenRunner.h"
#include "kitchen/KitchenSteps.h"
#include "rules/KitchenArrival.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pk {
namespace {

constexpr float kKitchenTimeScale = 2;   // the kitchen runs at double speed...
constexpr float kZoomTimeScale = 1;      // ...except while the camera zooms
constexpr float kFadeWait = 0.01f;       // between two steps of a fade
constexpr float kViewSparkleLift = 0.4f; // over the middle of the tables, not the lower drawers
using kitchen::u;

} // namespace

// --- Opening -------------------------------------------------------------------------

void CreatingElements::start() {
    services().setTimeScale(kKitchenTimeScale);
    PK_START(Main());
}

Sequence CreatingElements::Main() {
    co_await wait(0.5f);

    u().playSound("oldSwish");
    co_await wait(0.5f);

    u().moveWithTime("PlayDialogue", 0, 0, true, 1, "easeOutBack", "none");
    co_await wait(1);

    u().buttonEnableDisable("yesBtn", true);
    u().buttonEnableDisable("noBtn", true);
}

void CreatingElements::PlayDialogueYesFunction() {
    // One answer per dialogue: a second tap (or the other button) while the
    // dialogue leaves would bring every object in twice or leave mid-arrival.
    u().buttonEnableDisable("yesBtn", false);
    u().buttonEnableDisable("noBtn", false);
    u().changePosition3d("PlayDialogue", -9.5f, 0, 0);
    // Parked beside the design area, it would still peek in at the left edge of
    // a long phone: parked hidden.
    for (const char* part : {"PlayDialogue", "yesBtn", "noBtn"})
        u().SpriteEnableDisable(part, false);
    // The menu tune has carried on under the question; the kitchen's own sounds take over.
    if (SceneObject* music = scene().tryFind("music")) music->destroy();
    PK_START(MoveInObjects());
}

void CreatingElements::PlayDialogueNoFunction() {
    u().buttonEnableDisable("yesBtn", false);
    u().buttonEnableDisable("noBtn", false);
    MapFunction();
}

// --- Arrival -------------------------------------------------------------------------

Sequence CreatingElements::MoveInObjects() {
    co_await wait(kArrivalFirstWait);

    for (const KitchenArrival& a : kKitchenArrivals) {
        const bool last = &a == &kKitchenArrivals.back();
        if (last) {
            TweenRequest arrive{.x = a.x,
                                .y = a.y,
                                .local = true,
                                .time = kArrivalMoveTime,
                                .ease = Ease::EaseOutExpo};
            sendOnComplete(arrive, object(), "SoundsOnObjectArrived");
            scene().tweens().request(scene().find(a.object), TweenKind::Move, std::move(arrive));
        } else {
            u().moveWithTime(a.object, a.x, a.y, true, kArrivalMoveTime, "easeOutExpo", "none");
        }
        co_await wait(a.waitAfter);
    }
}

void CreatingElements::SoundsOnObjectArrived() {
    onTaskComplete();
    invoke("ObjectsArrived", 1);
}

void CreatingElements::ObjectsArrived() {
    MoveZoomCamera(2, -2.4f, 1.6f);
    log::debug("objectsArrived");
    u().playSound("correct_s");
    offer("flour");
}

// --- Shared by every task ------------------------------------------------------------

void CreatingElements::onTaskComplete() {
    sparkleInView(scene(), kViewSparkleLift);
    taskCompletionFeedback();
}

void CreatingElements::onTaskCompleteAt(std::string_view spot) {
    sparkleOver(scene(), spot);
    taskCompletionFeedback();
}

void CreatingElements::MoveZoomCamera(float zoomVal, float xPos, float yPos) {
    PK_START(ZoomCamera(zoomVal, xPos, yPos));
}

Sequence CreatingElements::ZoomCamera(float zoomVal, float xPos, float yPos) {
    services().setTimeScale(kZoomTimeScale);
    // A zoom that a later one takes over leaves the time scale to that one.
    co_await m_camera.run(scene(), zoomVal, xPos, yPos,
                          [this] { services().setTimeScale(kKitchenTimeScale); });
}

void CreatingElements::offer(std::string_view name) {
    u().addScaleBtn(name);
    u().addDrag(name);
}

Sequence CreatingElements::DissolveHint(std::string ingredient) {
    const std::string hint = ingredient + "Ind";
    u().playSound("delete_s");
    // Counted in whole steps: adding 0.05 twenty times in floats lands just
    // under 1 and would set a twenty-first, fully dissolved value.
    // Each step falls when it would at 60 frames a second: a slow frame takes
    // the steps that are due together.
    StepPacer pace(scene().clock());
    for (int step = 0; step < kitchen::kDissolveSteps; ++step) {
        SceneObject& o = scene().find(hint);
        o.need(o.sprite, "sprite").dissolve = static_cast<float>(step) * kitchen::kDissolveStep;
        if (float left = pace.after(kitchen::kDissolveWait); left > 0) co_await wait(left);
    }
    // At 0.95 a few flecks would stay on screen for the rest of the scene, and a
    // bobbing hint would keep bobbing: a hint that has dissolved is put away.
    stopBobbing(hint);
    u().SpriteEnableDisable(hint, false);
}

void CreatingElements::stopBobbing(std::string_view hint) {
    // A hint that never bobbed has nothing to stop; that is no reason to stop the task.
    SceneObject& o = scene().find(hint);
    if (Script* bob = o.getByType("DownIndEffect")) o.remove(*bob);
    u().stopTween(hint);
}

Sequence CreatingElements::FadeIn(std::string name, float step) {
    // Clamped, so float steps that land just short of 1 end on 1, not above it.
    StepPacer pace(scene().clock());
    while (u().getAlphaSprite(name) < 1) {
        u().changeColorSprite(name, 1, 1, 1, std::min(1.0f, u().getAlphaSprite(name) + step));
        if (float left = pace.after(kFadeWait); left > 0) co_await wait(left);
    }
}

Sequence CreatingElements::FadeOut(std::string name, float step) {
    StepPacer pace(scene().clock());
    while (u().getAlphaSprite(name) > 0) {
        u().changeColorSprite(name, 1, 1, 1, std::max(0.0f, u().getAlphaSprite(name) - step));
        if (float left = pace.after(kFadeWait); left > 0) co_await wait(left);
    }
}

// --- Leaving -------------------------------------------------------------------------

void CreatingElements::MapFunction() {
    forgetChain();
    invoke("MapAction", 0.5f);
}

// The pause card's way home clears the same as the way to the map.
void CreatingElements::HomeFunction() {
    forgetChain();
    invoke("HomeAction", 0.5f);
}

void CreatingElements::forgetChain() {
    // Every later visit starts the chain again at the flour; the voice-line
    // rotation (soundCount) carries on.
    GameManager& gm = GameManager::Instance();
    gm.mixingDone = false;
    gm.tomatoCuttingDone = false;
    gm.onionCuttingDone = false;
    gm.capsicumCuttingDone = false;
    gm.doCutting = false;
    gm.LidDone = false;
    gm.doughType.clear();
    gm.pieceCount = 0;
}

void CreatingElements::MapAction() {
    services().requestScene("MapScene");
}

void CreatingElements::HomeAction() {
    services().requestScene("MainMenu");
}

} // namespace pk
