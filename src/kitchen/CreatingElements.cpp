#include "kitchen/CreatingElements.h"

#include "core/GameManager.h"
#include "core/Utilities.h"
#include "core/VoiceLines.h"
#include "effects/Flips.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/tween/TweenByName.h"
#include "engine/tween/TweenRunner.h"
#include "rules/DoughShaping.h"
#include "rules/KitchenArrival.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pk {
namespace {

constexpr float kKitchenTimeScale = 2; // the kitchen runs at double speed...
constexpr float kZoomTimeScale = 1;    // ...except while the camera zooms
constexpr float kZoomStep = 0.01f;     // zoom factor per step, one step per 0.01 s
constexpr int kDissolveSteps = 20;     // a hint dissolves 0, 0.05 .. 0.95, never to 1
constexpr float kDissolveStep = 0.05f;
constexpr int kDoughMixtures = 7; // "doughMixture1" .. "doughMixture7", lumps to dough

Utilities& u() {
    return Utilities::Instance();
}

SceneObject& sceneCamera(const Scene& scene) {
    SceneObject* camera = scene.camera();
    if (!camera) throw std::runtime_error("the kitchen has no camera");
    return *camera;
}

float& zoomOf(SceneObject& camera) {
    return camera.need(camera.camera, "camera").zoom;
}

} // namespace

// --- Opening -------------------------------------------------------------------------

void CreatingElements::start() {
    services().setTimeScale(kKitchenTimeScale);
    Script::start(Main(), "Main");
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
    Script::start(MoveInObjects(), "MoveInObjects");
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
    taskCompletionFeedback();
}

void CreatingElements::MoveZoomCamera(float zoomVal, float xPos, float yPos) {
    Script::start(ZoomCamera(zoomVal, xPos, yPos), "MoveZoomCamera");
}

Sequence CreatingElements::ZoomCamera(float zoomVal, float xPos, float yPos) {
    services().setTimeScale(kZoomTimeScale);

    // A longer zoom lets the zoom lead before the camera starts to travel.
    scene().tweens().request(sceneCamera(scene()), TweenKind::Move,
                             {.x = xPos,
                              .y = yPos,
                              .local = true,
                              .time = zoomVal,
                              .delay = zoomVal - 1.5f,
                              .ease = Ease::Linear});

    // Zooming in: step up until the target is reached; a step past it is taken back.
    while (zoomOf(sceneCamera(scene())) < zoomVal) {
        zoomOf(sceneCamera(scene())) += kZoomStep;
        co_await wait(kZoomStep);
    }
    // Zooming out (or that one step back): down to the first value not above the
    // target. This loop never steps up again, so a zoom-out never turns into a zoom-in.
    while (zoomOf(sceneCamera(scene())) > zoomVal) {
        zoomOf(sceneCamera(scene())) -= kZoomStep;
        co_await wait(kZoomStep);
    }

    services().setTimeScale(kKitchenTimeScale);
}

// --- The dough's ingredients ----------------------------------------------------------

void CreatingElements::offer(std::string_view name) {
    u().addScaleBtn(name);
    u().addDrag(name);
}

Sequence CreatingElements::DissolveHint(std::string ingredient) {
    const std::string hint = ingredient + "Ind";
    u().playSound("delete_s");
    // Counted in whole steps: adding 0.05 twenty times in floats lands just
    // under 1 and would set a twenty-first, fully dissolved value.
    for (int step = 0; step < kDissolveSteps; ++step) {
        SceneObject& o = scene().find(hint);
        o.need(o.sprite, "sprite").dissolve = static_cast<float>(step) * kDissolveStep;
        co_await wait(0.025f);
    }
}

void CreatingElements::Flour() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("flour");
    Script::start(FlourAction(), "FlourAction");
}

Sequence CreatingElements::FlourAction() {
    co_await DissolveHint("flour");

    u().moveWithTime("flour", -2.6f, 2.5f, true, 0.5f, "linear", "none");
    u().rotateWithTime("flour", 0, 0, -70, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().playSound("grainPour_s");
    u().playParticle("flour_p");
    co_await wait(0.5f);

    u().scaleWithTime("flourLayer", 1, 1, true, 4, "easeOutBack", "none");
    co_await wait(3);

    u().stopSound("grainPour_s");
    u().stopParticle("flour_p");
    co_await wait(1);

    onTaskComplete();
    co_await wait(0.5f);

    u().rotateWithTime("flour", 0, 0, 0, true, 0.5f, "linear", "none");
    u().moveWithTime("flour", -3.23f, 2.5f, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().playSound("boxFall_s");
    u().changeSpriteOrder("flour", 4);
    u().moveWithTime("flour", -3.2f, 1.9f, true, 0.5f, "easeOutBounce", "none");
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("yeast");
}

void CreatingElements::Yeast() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("yeast");
    Script::start(YeastAction(), "YeastAction");
}

Sequence CreatingElements::YeastAction() {
    co_await DissolveHint("yeast");

    u().playSound("oldSwish");
    u().moveWithTime("yeast", -0.75f, 2.5f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.5f);

    u().moveWithTime("stainer", -2.16f, 2.6f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.5f);

    // The packet keeps this smaller size from now on.
    u().moveWithTime("yeast", -1.7f, 2.9f, true, 0.5f, "easeOutBack", "none");
    u().scaleWithTime("yeast", 0.8f, 0.8f, true, 0.5f, "linear", "none");
    u().rotateWithTime("yeast", 0, 0, 100, true, 0.5f, "linear", "none");
    co_await wait(1);

    u().playSound("grainPour_s");
    u().playSound("strainer_s");
    u().playParticle("yeast_p1");
    co_await wait(0.5f);

    u().shakePositionWithSpeed("stainer", 0.1f, 0, true, 0.05f, "linear", "loop");
    u().playParticle("yeast_p2");
    co_await wait(0.5f);

    u().scaleWithTime("yeastLayer", 1, 1, true, 4, "easeOutBack", "none");
    co_await wait(3);

    u().stopSound("grainPour_s");
    u().stopParticle("yeast_p1");
    co_await wait(1);

    u().stopSound("strainer_s");
    u().stopParticle("yeast_p2");
    u().stopTween("stainer");
    u().changePosition("stainer", -2.16f, 2.6f);
    co_await wait(0.2f);

    u().moveWithTime("yeast", -1.2f, 2.85f, true, 0.5f, "linear", "none");
    u().rotateWithTime("yeast", 0, 0, 0, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().changeSpriteOrder("yeast", 3);
    u().moveWithTime("stainer", -2.6f, 3.6f, true, 0.5f, "easeInBack", "none");
    co_await wait(0.5f);

    u().moveWithTime("yeast", -1.333f, 2.586f, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    onTaskComplete();
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("salt");
}

void CreatingElements::Salt() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("salt");
    Script::start(SaltAction(), "SaltAction");
}

Sequence CreatingElements::SaltAction() {
    co_await DissolveHint("salt");

    u().moveWithTime("salt", -1.9f, 2.75f, true, 0.5f, "easeOutBack", "none");
    u().rotateWithTime("salt", 0, 0, -180, true, 0.5f, "linear", "none");
    u().scaleWithTime("salt", 0.8f, 0.8f, true, 0.5f, "linear", "none");
    co_await wait(0.6f);

    u().playSound("salt_s");
    u().playParticle("salt_p");
    u().shakePositionWithSpeed("salt", 0, 0.1f, true, 0.2f, "linear", "loop");
    co_await wait(2);

    u().stopTween("salt");
    u().stopParticle("salt_p");
    u().stopSound("salt_s");
    co_await wait(0.2f);

    u().rotateWithTime("salt", 0, 0, 0, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().moveWithTime("salt", -2.255f, 1.615f, true, 0.5f, "easeOutBack", "none");
    u().scaleWithTime("salt", 1, 1, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    onTaskComplete();
    co_await wait(0.5f);

    u().playSound("correct_s");
    u().changeSpriteOrder("salt", 11);
    offer("oil");
}

void CreatingElements::Oil() {
    u().destroyBC2D("oil");
    u().playSound("mouseLeave_s");
    // The chain only offers the oil for the pan once the vegetables are cut,
    // and that part of the kitchen is not built: say so instead of pouring
    // sauce oil into the dough.
    if (GameManager::Instance().tomatoCuttingDone)
        throw std::logic_error("the oil for the sauce's pan is not built yet");
    Script::start(OilAction(), "OilAction");
}

Sequence CreatingElements::OilAction() {
    co_await DissolveHint("oil");

    u().moveWithTime("oil", -2.786f, 2.303f, true, 0.5f, "linear", "none");
    u().rotateWithTime("oil", 0, 0, -70, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().playSound("liquidPour_s");
    u().SpriteEnableDisable("oil", false);
    u().SpriteEnableDisable("openOilBottle", true);
    u().playParticle("oil_p");
    co_await wait(0.5f);

    u().scaleWithTime("oilLayerInBowl", 1, 1, true, 2, "easeOutBack", "none");
    co_await wait(1);

    u().stopSound("liquidPour_s");
    u().stopParticle("oil_p");
    co_await wait(1);

    u().SpriteEnableDisable("oil", true);
    u().SpriteEnableDisable("openOilBottle", false);
    co_await wait(0.2f);

    u().rotateWithTime("oil", 0, 0, 0, true, 0.5f, "linear", "none");
    u().moveWithTime("oil", -2.587f, 1.879f, true, 0.5f, "easeOutBack", "none");
    u().scaleWithTime("oil", 1, 1, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    onTaskComplete();
    co_await wait(0.5f);

    u().playSound("correct_s");
    u().changeSpriteOrder("oil", 10);
    offer("waterJug");
}

void CreatingElements::WaterJug() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("waterJug");
    if (GameManager::Instance().tomatoCuttingDone)
        throw std::logic_error("the water for the sauce's pan is not built yet");
    Script::start(WaterJugAction(), "WaterJugAction");
}

Sequence CreatingElements::WaterJugAction() {
    co_await DissolveHint("waterJug");

    u().moveWithTime("waterJug", -1.161f, 2.288f, true, 0.5f, "easeOutBack", "none");
    u().rotateWithTime("waterJug", 0, 0, 40, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().playSound("liquidPour_s");
    u().playParticle("water_p");
    co_await wait(0.5f);

    u().scaleWithTime("waterLayer", 1, 1, true, 3, "easeOutBack", "none");
    co_await wait(2);

    u().stopParticle("water_p");
    u().stopSound("liquidPour_s");
    co_await wait(1);

    u().rotateWithTime("waterJug", 0, 0, 0, true, 0.5f, "linear", "none");
    u().moveWithTime("waterJug", -0.944f, 2.089f, true, 0.5f, "easeOutExpo", "none");
    co_await wait(0.5f);

    u().changeSpriteOrder("waterJug", 7);
    u().changeSpriteOrder("water", 8);
    co_await wait(0.5f);

    onTaskComplete();
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("tableNapkin");
}

void CreatingElements::TableNapkin() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("tableNapkin");

    u().SpriteEnableDisable("tableNapkin", false);
    u().SpriteEnableDisable("bowlNapkin", true);
    u().changeColorSprite("bowlNapkin", 1, 1, 1, 1);
    u().changeColorSprite("tableNapkin", 1, 1, 1, 0.5f);
    u().changePosition("tableNapkin", -1.6f, 0.7f);

    // Under the napkin the separate ingredients become one dough.
    u().SpriteEnableDisable("doughMixture1", true);
    for (const char* layer : {"yeastLayer", "flourLayer", "oilLayerInBowl", "waterLayer"})
        u().changeScaleToZero(layer);

    MoveZoomCamera(1, 0, 0);
    Script::start(TimePassing(), "TimePassing");
}

Sequence CreatingElements::TimePassing() {
    co_await wait(1);

    u().playSound("spin1_s");
    u().rotateWithTime("clock", 0, 0, 720, true, 1, "linear", "none");
    u().scaleWithTime("clock", 1, 1, true, 1, "easeOutBounce", "none");
    co_await wait(1.1f);

    u().playSound("clock_s");
    u().rotateWithTime("minHand", 0, 0, -1080, true, 5, "linear", "none");
    u().rotateWithTime("hourHand", 0, 0, -65, true, 5, "linear", "none");
    co_await wait(5);

    u().stopSound("clock_s");
    co_await wait(0.5f);

    u().playSound("spin2_s");
    u().rotateWithTime("clock", 0, 0, 720, true, 1, "linear", "none");
    u().scaleWithTime("clock", 0, 0, true, 1, "easeInBack", "none");
    co_await wait(1.1f);

    MoveZoomCamera(2, -2.4f, 1.6f);
    co_await wait(2.5f);

    onTaskComplete();
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("bowlNapkin");
}

void CreatingElements::BowlNapkin() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("bowlNapkin");

    u().SpriteEnableDisable("bowlNapkin", false);
    u().SpriteEnableDisable("tableNapkin", true);
    u().changeSpriteOrder("tableNapkin", 3);
    u().changeColorSprite("bowlNapkin", 1, 1, 1, 1);
    u().changeColorSprite("tableNapkin", 1, 1, 1, 1);
    u().changePosition("bowlNapkin", -1.92f, 2.1f);

    // Offered while the zoom still runs: the bowl may be dragged during it.
    offer("doughBowl");
    MoveZoomCamera(1, 0, 0);
}

void CreatingElements::DoughBowl() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("doughBowl");
    Script::start(DoughBowlAction("doughBowl"), "DoughBowlAction");
}

Sequence CreatingElements::DoughBowlAction(std::string d) {
    const std::string place = d + "Ind";
    co_await wait(0.2f);

    u().moveWithTime(d, u().getXPos(place), u().getYPos(place), true, 0.5f, "easeOutBack", "none");
    u().scaleWithTime(d, 0.9f, 0.9f, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    // Under the mixer the bowl and its contents take the orders of their
    // stand-ins there, so the mixer's beater sits inside the bowl.
    u().changeScaleToZero(place);
    u().changeSpriteOrder(d, u().spriteOrder(place));
    SceneObject& bowl = scene().find(d);
    for (std::size_t i = 0; i < bowl.childCount(); ++i) {
        const SceneObject& layer = bowl.child(i);
        if (layer.tag() != "doughBowlLayers") continue;
        const std::string name = layer.name();
        u().changeSpriteOrder(name, u().spriteOrder(name + "Ind"));
    }
    co_await wait(0.5f);

    onTaskComplete();
    co_await wait(0.5f);

    u().playSound("correct_s");
    u().SpriteEnableDisable("mixerBtnInd", true);
    u().buttonEnableDisable("mixerOnBtn", true); // no pulse: the hint shows the way
}

// --- The dough's mixing ---------------------------------------------------------------

template <class F> void CreatingElements::forEachBowlContent(F&& f) {
    SceneObject& bowl = scene().find("doughBowl");
    for (std::size_t i = 0; i < bowl.childCount(); ++i) {
        SceneObject& layer = bowl.child(i);
        if (layer.tag() == "doughBowlLayers" && layer.name() != "doughBowlFront") f(layer);
    }
}

void CreatingElements::MixerOn() {
    u().playSound("machineBtn_s");
    u().stopTween("mixerOnBtn");
    u().destroyScaleBtn("mixerOnBtn");
    u().buttonEnableDisable("mixerOnBtn", false);
    u().changeScale("mixerOnBtn", 1, 0.75f); // pressed in
    u().SpriteEnableDisable("mixerBtnInd", false);
    // After the vegetables the same button blends the sauce, and that part of
    // the kitchen is not built: say so instead of turning the dough again.
    if (GameManager::Instance().capsicumCuttingDone)
        throw std::logic_error("the sauce's blend in the mixer is not built yet");
    forEachBowlContent([](SceneObject& layer) {
        if (!layer.get<FlipX>()) layer.add<FlipX>();
    });
    Script::start(MixerOnAction(), "MixerOnAction");
}

Sequence CreatingElements::FadeIn(std::string name, float step) {
    // Clamped, so float steps that land just short of 1 end on 1, not above it.
    while (u().getAlphaSprite(name) < 1) {
        u().changeColorSprite(name, 1, 1, 1, std::min(1.0f, u().getAlphaSprite(name) + step));
        co_await wait(0.01f);
    }
}

Sequence CreatingElements::FadeOut(std::string name, float step) {
    while (u().getAlphaSprite(name) > 0) {
        u().changeColorSprite(name, 1, 1, 1, std::max(0.0f, u().getAlphaSprite(name) - step));
        co_await wait(0.01f);
    }
}

Sequence CreatingElements::MixerOnAction() {
    u().playSound("machine1_s");
    u().playSound("machine2_s");
    u().rotateWithSpeed("beater", 0, 1800, 0, true, 200, "linear", "pingPong");
    co_await wait(1);

    // The lumps turn into dough: each picture comes in before the last goes.
    for (int n = 2; n <= kDoughMixtures; ++n) {
        co_await FadeIn("doughMixture" + std::to_string(n), 0.02f);
        co_await FadeOut("doughMixture" + std::to_string(n - 1), 0.025f);
    }

    u().stopTween("beater");
    u().stopSound("machine1_s");
    u().stopSound("machine2_s");
    forEachBowlContent([](SceneObject& layer) {
        if (auto* flip = layer.get<FlipX>()) layer.remove(*flip);
        layer.need(layer.sprite, "sprite").flipX = false;
    });
    u().changeRotation("beater", 0, 0, 0);
    u().changeScaleToOne("mixerOnBtn");
    GameManager::Instance().mixingDone = true;
    co_await wait(0.5f);

    onTaskComplete();
    co_await wait(0.5f);

    u().playSound("fall_s");
    u().moveWithTime("doughBowl", -2.6f, -1.5f, true, 0.5f, "easeOutBack", "none");
    u().scaleWithTime("doughBowl", 1, 1, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    GameManager::Instance().doughType = "circular";
    co_await wait(0.2f);

    onTaskComplete();
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("doughBowl");
}

// --- Pouring and shaping the dough ------------------------------------------------------

void CreatingElements::PouringDough() {
    // Checked before anything changes: without a dough being shaped the bowl
    // would pour with no idea how much to leave in it.
    leftInBowl(GameManager::Instance().doughType);
    u().playSound("mouseLeave_s");
    u().destroyBC2D("doughBowl");
    u().changeScaleToZero("doughBowlInd1");
    Script::start(PouringDoughAction(), "PouringDoughAction");
}

Sequence CreatingElements::PouringDoughAction() {
    const std::string doughType = GameManager::Instance().doughType;
    const LeftInBowl& left = leftInBowl(doughType);
    co_await wait(0.2f);

    u().moveWithTime("doughBowl", -1.68f, -1.5f, true, 0.5f, "easeOutBack", "none");
    u().rotateWithTime("doughBowl", 0, 0, -40, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    // Less dough is left for the later passes, so it slides further to the rim.
    u().rotateWithTime("doughMixture7", 0, 0, 12, true, 0.5f, "easeOutBack", "none");
    if (doughType == "heart")
        u().moveWithTime("doughMixture7", 0.2f, 0.02f, true, 0.5f, "linear", "none");
    else if (doughType == "star")
        u().moveWithTime("doughMixture7", 0.3f, 0, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().playSound("boxFall_s");
    u().SpriteEnableDisable("doughPiece1", true);
    u().scaleWithTime("doughPiece1", 1, 1, true, 0.3f, "easeOutBack", "none");
    co_await wait(0.3f);

    u().moveWithTime("doughBowl", -2.6f, -1.5f, true, 0.5f, "easeOutBack", "none");
    u().rotateWithTime("doughBowl", 0, 0, 0, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().rotateWithTime("doughMixture7", 0, 0, 0, true, 0.5f, "linear", "none");
    if (left.moves) u().moveWithTime("doughMixture7", left.x, left.y, true, 0.5f, "linear", "none");
    u().scaleWithTime("doughMixture7", left.scale, left.scale, true, 0.5f, "easeOutBack", "none");
    u().playSound("oldSwish");
    co_await wait(0.5f);

    u().changeSpriteOrder("doughBowl", 41);
    u().changeSpriteOrder("doughMixture7", 42);
    u().changeSpriteOrder("doughBowlFront", 43);
    u().moveWithTime("rollingPin", 2.32f, -0.8f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.6f);

    onTaskComplete();
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("rollingPin");
}

void CreatingElements::FlattenDough() {
    leftInBowl(GameManager::Instance().doughType); // as for pouring: no dough, no rolling
    u().playSound("mouseLeave_s");
    u().destroyBC2D("rollingPin");
    u().SpriteEnableDisable("rollingPinInd", false);
    Script::start(FlattenDoughAction(), "FlattenDoughAction");
}

void CreatingElements::stopRolling() {
    u().stopSound("rolling_s");
    u().stopTween("rollingPin");
    SceneObject& pin = scene().find("rollingPin");
    if (auto* flip = pin.get<FlipY>()) pin.remove(*flip);
    pin.need(pin.sprite, "sprite").flipY = false;
}

Sequence CreatingElements::FlattenDoughAction() {
    const std::string doughType = GameManager::Instance().doughType;
    co_await wait(0.2f);

    u().moveWithTime("rollingPin", -0.95f, -1.15f, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    // Rolls up and down until it is stopped.
    u().playSound("rolling_s");
    SceneObject& pin = scene().find("rollingPin");
    if (!pin.get<FlipY>()) pin.add<FlipY>();
    u().moveWithTime("rollingPin", -0.95f, -1.9f, true, 1, "linear", "pingPong");
    co_await wait(0.5f);

    // Flatter and flatter: each picture comes in over the one before.
    co_await FadeIn("doughPiece2", 0.04f);
    co_await wait(0.25f);

    u().SpriteEnableDisable("doughPiece1", false);
    co_await FadeIn("doughPiece3", 0.04f);
    co_await wait(0.25f);

    u().changeColorSprite("doughPiece2", 1, 1, 1, 0);
    co_await FadeIn("doughPiece4", 0.04f);
    co_await wait(0.25f);

    u().changeColorSprite("doughPiece3", 1, 1, 1, 0);
    co_await FadeIn("doughPiece5", 0.04f);
    co_await wait(0.25f);

    u().changeColorSprite("doughPiece4", 1, 1, 1, 0);

    if (doughType == "circular") {
        // The base grows while it fades in: its scale waits out its delay
        // during the first half of the fade.
        const std::string base = doughType + "Dough";
        scene().tweens().request(scene().find(base), TweenKind::Scale,
                                 {.x = 1.0f,
                                  .y = 1.0f,
                                  .local = true,
                                  .time = 1.0f,
                                  .delay = 0.5f,
                                  .ease = Ease::Linear});
        co_await FadeIn(base, 0.01f);
        co_await wait(0.5f);

        u().changeColorSprite("doughPiece5", 1, 1, 1, 0);
        stopRolling();
        co_await wait(0.5f);

        u().playSound("oldSwish");
        u().moveWithTime("rollingPin", 2.32f, -0.8f, true, 0.5f, "easeOutBack", "none");
        u().moveWithTime(base, 9, 0, true, 1, "easeInOutElastic", "none"); // out to the right
        co_await wait(1.1f);

        onTaskComplete();
        co_await wait(0.5f);

        u().playSound("correct_s");
        u().changeSpriteOrder("rollingPin", 50);
        u().changeColorSprite(base, 1, 1, 1, 0);
        u().changePosition(base, 0, 0);
        GameManager::Instance().doughType = "kitty";
        offer("doughBowl");
        co_return;
    }

    // A shaped dough: the flat "doughPiece5" stays for the mould to cut.
    stopRolling();
    co_await wait(0.2f);

    u().playSound("oldSwish");
    co_await wait(0.3f);

    u().moveWithTime("rollingPin", 2.32f, -0.8f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.5f);

    onTaskComplete();
    co_await wait(0.5f);

    u().playSound("correct_s");
    u().changeSpriteOrder("rollingPin", 50);
    offer(doughType + "Mould");
}

void CreatingElements::KittyMould() {
    cutWith("kittyMould");
}

void CreatingElements::HeartMould() {
    cutWith("heartMould");
}

void CreatingElements::StarMould() {
    cutWith("starMould");
}

void CreatingElements::cutWith(std::string_view mould) {
    const MouldPass& m = mouldPass(mould);
    u().playSound("mouseLeave_s");
    u().destroyBC2D(m.mould);
    u().SpriteEnableDisable(std::string(m.mould) + "Ind", false);
    Script::start(MouldAction(m.mould), "MouldAction");
}

Sequence CreatingElements::MouldAction(std::string mould) {
    const MouldPass& m = mouldPass(mould);
    const std::string place = mould + "Ind";
    co_await wait(0.2f);

    u().moveWithTime(mould, u().getXPos(place), u().getYPos(place), true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    // Lifted a little, then pressed down hard into the dough.
    u().scaleWithTime(mould, 1.1f, 1.1f, true, 0.3f, "linear", "none");
    co_await wait(0.3f);

    u().scaleWithTime(mould, 1, 1, true, 0.3f, "easeInBack", "none");
    u().playSound("smash_s");
    co_await wait(0.4f);

    u().changeColorSprite("doughPiece5", 1, 1, 1, 0);
    u().SpriteEnableDisable(m.dough, true);
    u().SpriteEnableDisable(m.piece, true);
    co_await wait(0.5f);

    u().moveWithTime(mould, -1.2f, -1.4f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.5f);

    u().playSound("newSwish");
    u().moveWithTime(mould, 9, u().getYPos(mould), true, 1, "easeInOutElastic", "none");
    co_await wait(1);

    u().changeSpriteOrder(m.piece, u().spriteOrder(m.piece) + 5);
    u().moveWithTime(m.piece, -0.4f, 0.4f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.5f);

    u().playSound("newSwish");
    u().moveWithTime(m.piece, 9, u().getYPos(m.piece), true, 1, "easeInOutElastic", "none");
    co_await wait(1);

    u().playSound("newSwish");
    u().moveWithTime(m.dough, 9, u().getYPos(m.dough), true, 1, "easeInOutElastic", "none");
    co_await wait(m.waitAfterDough);

    u().playSound(m.sound);
    co_await wait(m.waitAfterSound);

    if (m.nextMould) {
        u().scaleWithTime(m.nextMould, 1, 1, true, 0.5f, "easeOutBounce", "none");
        co_await wait(0.5f);
    }

    u().SpriteEnableDisable(m.dough, false);
    u().SpriteEnableDisable(m.piece, false);
    u().changePosition(m.dough, 0, 0);
    u().changePosition(m.piece, m.pieceX, 0);
    u().changeSpriteOrder(m.piece, u().spriteOrder(m.piece) - 5);
    co_await wait(0.2f);

    if (m.nextType) {
        GameManager::Instance().doughType = m.nextType;
        onTaskComplete();
        co_await wait(0.5f);

        u().playSound("correct_s");
        offer("doughBowl");
        co_return;
    }

    // The dough is finished: the pin goes away and the camera turns to the cutting board.
    u().changeSpriteOrder("rollingPin", 56);
    u().moveWithTime("rollingPin", 6.5f, -1.6f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.6f);

    u().changeSpriteOrder("rollingPin", 50);
    MoveZoomCamera(1.5f, 1.59f, -0.4f);
    co_await wait(2);

    onTaskComplete();
    co_await wait(0.5f);

    u().playSound("correct_s");
    showNextButton();
}

// --- Leaving -------------------------------------------------------------------------

void CreatingElements::showNextButton() {
    // The chain of tasks ends here for now: the finished dough is the last step
    // built, so instead of offering the tomato (cutting the vegetables is not
    // built yet) the kitchen lets the child go on to the map.
    u().SpriteEnableDisable("nextBtn", true);
    u().buttonEnableDisable("nextBtn", true);
    u().addScaleBtn("nextBtn");
}

void CreatingElements::MapFunction() {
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
    invoke("MapAction", 0.5f);
}

void CreatingElements::MapAction() {
    services().requestScene("MapScene");
}

} // namespace pk
