// Sections: The stove, the oil and the water; The spices; The lid and the clock; Into the blender;
// Blending, and the cheer at the end

#include "kitchen/CreatingElements.h"

#include "core/GameManager.h"
#include "effects/Flips.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "kitchen/KitchenSteps.h"
#include "rules/Spices.h"

#include <stdexcept>
#include <string>

namespace pk {
namespace {

using kitchen::u;

// The object must exist and carry a sprite, since the amount is written straight into the sprite
// part. Hints are set back to 0 with this before a later step shows them again.
void setDissolve(Scene& scene, std::string_view name, float amount) {
    SceneObject& o = scene.find(name);
    o.need(o.sprite, "sprite").dissolve = amount;
}

constexpr float kCelebrationTimeScale = 1; // the last cheer runs at the child's own pace

} // namespace

// --- The stove, the oil and the water ---------------------------------------------------

void CreatingElements::TurnOnStove() {
    u().playSound("cooking3_s");
    u().playSound("machineBtn_s");
    u().playSound("correct_s");
    // Stopping the button's tween comes first, so that nothing still running can write over the
    // fixed scale of 1.05 set below.
    u().stopTween("stoveOnBtn");
    u().destroyScaleBtn("stoveOnBtn");
    u().buttonEnableDisable("stoveOnBtn", false);
    u().changeScaleEven("stoveOnBtn", 1.05f);
    u().playParticle("stove_p");

    // The oil's hint now points into the pan; the drag shows it while the oil is held.
    u().stopTween("oilInd");
    // Nearly the pose the bottle takes in OilInPan, which pours at (2.7, 2.7) with the same tilt
    // of -70. If the pour moves, this hint has to move with it.
    u().changePosition("oilInd", 2.8f, 2.9f);
    u().changeRotation("oilInd", 0, 0, -70);
    u().changeScaleEven("oilInd", 0.4f);
    setDissolve(scene(), "oilInd", 0);
    u().SpriteEnableDisable("oilInd", false);
    offer("oil");
}

// Pours the oil, brings the bottle home and then prepares the jug's hint, which WaterInPan relies
// on. The jug is offered last, when its hint is in place.
Sequence CreatingElements::OilInPan() {
    co_await DissolveHint("oil");

    co_await Pour({.vessel = "oil",
                   .x = 2.7f,
                   .y = 2.7f,
                   .moveEase = "linear",
                   .tilt = -70,
                   .openPicture = "openOilBottle",
                   .particle = "oil_p",
                   .layer = "oilPanLayer",
                   .fillTime = 2,
                   .fillEase = "easeOutBack",
                   .fillWait = 1});

    u().playSound("pop_s");
    // Pour was given "openOilBottle" as its open picture; the plain bottle takes over again before
    // the trip home.
    u().SpriteEnableDisable("oil", true);
    u().SpriteEnableDisable("openOilBottle", false);
    co_await wait(0.2f);

    // The turn, the move and the scaling start together and take 0.5 s. The wait after them is
    // just as long, so the sprite order changes when the bottle has landed, not on the way.
    u().rotateWithTime("oil", 0, 0, 0, true, 0.5f, "linear", "none");
    u().moveWithTime("oil", -2.587f, 1.879f, true, 0.5f, "easeOutBack", "none");
    u().scaleWithTime("oil", 1, 1, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().playSound("cooking2_s");
    u().changeSpriteOrder("oil", 10);
    u().playParticle("smoke_p");
    u().stopTween("waterJugInd");
    u().SpriteEnableDisable("waterJugInd", false);
    setDissolve(scene(), "waterJugInd", 0);
    // The jug itself shrinks to 0.8 in WaterInPan, so the hint shows it at the size it will have
    // while pouring.
    u().changeScaleEven("waterJugInd", 0.8f);
    stopBobbing("waterJugInd"); // it never bobbed yet: nothing to remove, and the step goes on
    // PanLidAction repeats these three values to come back to this view after the clock; change
    // them in both places.
    MoveZoomCamera(1.5f, 1.5f, 1.07f);
    co_await wait(2);

    onTaskCompleteAt("pan");
    co_await wait(0.5f);

    u().playSound("correct_s");
    // Close to the jug's pouring pose in WaterInPan: (3.9, 2.8) with the same tilt of 40.
    u().changePosition("waterJugInd", 4, 2.757f);
    u().changeRotation("waterJugInd", 0, 0, 40);
    u().addDownArrow("waterJugInd");
    offer("waterJug");
}

Sequence CreatingElements::WaterInPan() {
    // The dissolve also ends the hint's bobbing and hides it.
    co_await DissolveHint("waterJug");

    // Not awaited: the jug shrinks during the first half second of Pour instead of before it.
    u().scaleWithTime("waterJug", 0.8f, 0.8f, true, 0.5f, "linear", "none");
    co_await Pour({.vessel = "waterJug",
                   .x = 3.9f,
                   .y = 2.8f,
                   .moveEase = "easeOutBack",
                   .tilt = 40,
                   .particle = "water_p",
                   .layer = "waterPanLayer",
                   .fillTime = 3,
                   .fillEase = "linear",
                   .fillWait = 2,
                   .contents = "water",
                   .contentsLeft = 0}); // the last of the jug

    u().rotateWithTime("waterJug", 0, 0, 0, true, 0.5f, "linear", "none");
    u().moveWithTime("waterJug", -0.944f, 2.089f, true, 0.5f, "easeOutExpo", "none");
    u().scaleWithTime("waterJug", 1, 1, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().playSound("cooking1_s");
    // The water keeps an order one above its jug, 8 over 7, so the two numbers must change
    // together.
    u().changeSpriteOrder("waterJug", 7);
    u().changeSpriteOrder("water", 8);
    co_await wait(0.5f);

    onTaskCompleteAt("pan");
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("spice1");
}

// --- The spices ------------------------------------------------------------------------

void CreatingElements::Spices(SceneObject* spice) {
    // Checked before the name is read, so a call without a shaker ends in a clear error and not in
    // a null access.
    if (!spice) throw std::logic_error("Spices needs the shaker that was dropped");
    const Spice& s = spiceNamed(spice->name());
    u().playSound("mouseLeave_s");
    u().destroyBC2D(s.name);
    PK_START(SpicesAction(s.name));
}

// One sequence serves every shaker, with the home place, the order and the follower read from its
// table row. The name is taken by value because the sequence still needs it after its waits, when
// the caller's string may be gone.
Sequence CreatingElements::SpicesAction(std::string name) {
    const Spice& s = spiceNamed(name);
    co_await DissolveHint(name);

    u().moveWithTime(name, 3.55f, 3, true, 0.5f, "easeOutBack", "none");
    u().rotateWithTime(name, 0, 0, -180, true, 0.5f, "linear", "none");
    u().scaleWithTime(name, 0.6f, 0.6f, true, 0.5f, "linear", "none");
    co_await wait(0.6f);

    u().playSound("salt_s");
    // The particle's name is built from the shaker's: "spice1" plays "spice1_p". A new spice needs
    // a particle named this way.
    u().playParticle(name + "_p");
    u().shakePositionWithSpeed(name, 0, 0.1f, true, 0.2f, "linear", "loop");
    co_await wait(2);

    // The shake loops and would not end by itself. It has to stop before the turn and the move
    // home, or it would go on working against them.
    u().stopTween(name);
    u().stopParticle(name + "_p");
    u().stopSound("salt_s");
    co_await wait(0.2f);

    u().rotateWithTime(name, 0, 0, 0, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().scaleWithTime(name, 1, 1, true, 0.5f, "linear", "none");
    u().moveWithTime(name, s.homeX, s.homeY, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.5f);

    onTaskCompleteAt("pan");
    co_await wait(0.5f);

    u().playSound("correct_s");
    u().changeSpriteOrder(name, s.order);
    // The order of the spices lives in the table: the row names what is offered next, so nothing
    // here counts them.
    offer(s.next);
}

// --- The lid and the clock -------------------------------------------------------------

void CreatingElements::PanLid() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("panLid");
    // The lid is dropped twice. The first time LidDone is false and the sauce cooks; PanLidAction
    // then sets it and offers the lid again, so the second drop takes it off the pan.
    if (GameManager::Instance().LidDone)
        PK_START(PanLidAfterMath());
    else
        PK_START(PanLidAction());
}

Sequence CreatingElements::PanLidAction() {
    co_await DissolveHint("panLid");

    // First to a point 0.3 above the pan at the same x, then straight down from 2.9 to 2.6, so the
    // lid closes from above.
    u().moveWithTime("panLid", 3.13f, 2.9f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.5f);

    u().moveWithTime("panLid", 3.13f, 2.6f, true, 0.5f, "easeInBack", "none"); // onto the pan
    co_await wait(0.5f);

    MoveZoomCamera(1, 0, 0);
    co_await wait(1);

    // The clock spins in and its hands run while the sauce cooks.
    u().changeRotation("hourHand", 0, 0, -95);
    co_await ClockPasses(-720, -720, -115);

    // The lid's hint now marks where the lid goes back to.
    u().SpriteEnableDisable("panLidInd", false);
    setDissolve(scene(), "panLidInd", 0);
    stopBobbing("panLidInd"); // it never bobbed: nothing to remove, and the step goes on
    // PanLidAfterMath reads its target from this hint, so this position decides where the lid
    // really lands, not just where the mark is seen.
    u().changePosition("panLidInd", 0.202f, 2.131f);
    MoveZoomCamera(1.5f, 1.5f, 1.07f);
    // Under the lid the slices, the oil and the water have become sauce.
    u().SpriteEnableDisable("oilPanLayer", false);
    u().SpriteEnableDisable("waterPanLayer", false);
    u().SpriteEnableDisable("tomatoPuree3", true);
    // The slices are children of this group, so one scale of 0 hides them together.
    u().changeScaleToZero("TCP");
    co_await wait(2);

    onTaskCompleteAt("pan");
    co_await wait(0.5f);

    u().playSound("correct_s");
    // Set before the lid is offered again; otherwise the next drop could run the cooking a second
    // time.
    GameManager::Instance().LidDone = true;
    offer("panLid");
}

Sequence CreatingElements::PanLidAfterMath() {
    co_await DissolveHint("panLid");

    u().moveWithTime("panLid", u().getXPos("panLidInd"), u().getYPos("panLidInd"), true, 0.5f,
                     "easeOutBack", "none");
    co_await wait(0.5f);

    MoveZoomCamera(1, 0, 0);
    co_await wait(2);

    u().playSound("fall_s");
    u().moveWithTime("mixerBowl", 0.5f, -1.88f, true, 0.5f, "easeOutBack", "none");
    u().changeSpriteOrder("board", 35);
    co_await wait(0.5f);

    onTaskCompleteAt("pan");
    co_await wait(0.5f);

    // These sounds have run across several steps: the third since TurnOnStove, the second since
    // OilInPan and the first since WaterInPan. They end here, along with the flame and the smoke,
    // before the pan is offered.
    for (const char* cooking : {"cooking1_s", "cooking2_s", "cooking3_s"})
        u().stopSound(cooking);
    u().stopParticle("stove_p");
    u().stopParticle("smoke_p");
    u().playSound("correct_s");
    offer("pan");
}

// --- Into the blender --------------------------------------------------------------------

void CreatingElements::Pan() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("pan");
    // PanAction awaits no DissolveHint, so the hint is put away here at once.
    u().changeScaleToZero("panInd");
    PK_START(PanAction());
}

Sequence CreatingElements::PanAction() {
    co_await wait(0.2f);

    u().moveWithTime("pan", -0.37f, -1.023f, true, 0.5f, "easeOutBack", "none");
    u().rotateWithTime("pan", 0, 0, -45, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().playParticle("ketchup_p");
    u().playSound("mixturePour_s");
    co_await wait(0.5f);

    // The sauce grows in the blender while it shrinks in the pan, both over 3.5 s. The waits of 3
    // and 0.5 s add up to the same time, so the stream stops half a second early and the pan turns
    // upright when the transfer is done.
    u().scaleWithTime("tomatoPuree4", 1, 1, true, 3.5f, "easeOutBack", "none");
    u().scaleWithTime("tomatoPuree3", 0, 0, true, 3.5f, "linear", "none");
    co_await wait(3);

    u().stopParticle("ketchup_p");
    u().stopSound("mixturePour_s");
    u().playSound("oldSwish");
    co_await wait(0.5f);

    u().rotateWithTime("pan", 0, 0, 0, true, 0.5f, "linear", "none");
    u().moveWithTime("pan", 3.137f, 2.598f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.5f);

    onTaskCompleteAt("mixerBowl");
    // The pan's own sauce belongs between its back and its front: 3, then 7, then 8.
    u().changeSpriteOrder("pan", 3);
    u().changeSpriteOrder("panFront", 8);
    u().changeSpriteOrder("tomatoPuree3", 7);
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("mixerBowl");
}

void CreatingElements::MixerBowl() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("mixerBowl");
    u().changeScaleToZero("mixerBowlInd");
    PK_START(MixerBowlAction());
}

Sequence CreatingElements::MixerBowlAction() {
    co_await wait(0.2f);

    // MixerBowl has scaled this hint to 0, but that leaves its position readable. The hint must
    // therefore stay in the scene until here.
    u().moveWithTime("mixerBowl", u().getXPos("mixerBowlInd"), u().getYPos("mixerBowlInd"), true,
                     0.5f, "easeOutBack", "none");
    co_await wait(0.5f);

    onTaskCompleteAt("mixerBowl");
    // From back to front: bowl 41, sauce 45, front layer 49. The board, set to 35 in
    // PanLidAfterMath, stays behind them.
    u().changeSpriteOrder("tomatoPuree4", 45);
    u().changeSpriteOrder("mixerBowlLayer", 49);
    u().changeSpriteOrder("mixerBowl", 41);
    co_await wait(0.5f);

    u().playSound("correct_s");
    // The next step is a button press and not a drag, so the button is switched on here in place
    // of an offer.
    u().addScaleBtn("mixerOnBtn");
    u().buttonEnableDisable("mixerOnBtn", true);
}

// --- Blending, and the cheer at the end -----------------------------------------------------

Sequence CreatingElements::MixTomatoPuree() {
    u().playSound("machine1_s");
    u().playSound("machine2_s");
    co_await wait(0.2f);

    u().rotateWithSpeed("beater", 0, 1800, 0, true, 200, "linear", "pingPong");
    co_await wait(1);

    for (const char* sauce : {"tomatoPuree5", "tomatoPuree4"}) {
        SceneObject& o = scene().find(sauce);
        // Added only where it is missing, so a sauce never gets a second flipper from this loop.
        if (!o.get<FlipX>()) o.add<FlipX>();
    }
    // The fades run one after the other: the new sauce is in before the old one starts to go, so
    // the bowl never looks empty between them.
    co_await FadeIn("tomatoPuree5", 0.01f);
    co_await FadeOut("tomatoPuree4", 0.01f);

    for (const char* sauce : {"tomatoPuree5", "tomatoPuree4"}) {
        SceneObject& o = scene().find(sauce);
        if (auto* flip = o.get<FlipX>()) o.remove(*flip);
        // The flipper may be removed while the picture is mirrored, so the sprite is set back
        // explicitly.
        o.need(o.sprite, "sprite").flipX = false;
    }
    // The spin is stopped first, at whatever angle it has reached; the rotation set next then
    // holds.
    u().stopTween("beater");
    u().changeRotation("beater", 0, 0, 0);
    u().changeScaleToOne("mixerOnBtn"); // at once
    u().stopSound("machine1_s");
    u().stopSound("machine2_s");
    co_await wait(0.5f);

    onTaskCompleteAt("mixerBowl");
    co_await wait(0.5f);

    services().setTimeScale(kCelebrationTimeScale);
    SceneObject& body = scene().find("Body");
    body.need(body.animator, "animator").parameters["isFalling"] = true;
    u().playSound("newSwish");
    u().moveWithTime("Body", 0, 1.8f, true, 1, "linear", "none");
    co_await wait(1);

    u().playSound("fall2_s");
    co_await wait(1);

    u().playSound("tada");
    u().playSound("drumBeat");
    u().playSound("jado");
    u().playParticle("stars");
    co_await wait(2);

    // Shown as it spins in: enabled alone, nothing would show the way out.
    u().SpriteEnableDisable("nextBtn", true);
    u().playSound("newSwish");
    // 1080 degrees are three full turns, so the button ends upright, at the same moment as its 1 s
    // move.
    u().rotateWithTime("nextBtn", 0, 0, 1080, true, 1, "linear", "none");
    u().moveWithTime("nextBtn", 4, 2.5f, true, 1, "easeOutBack", "none");
    co_await wait(1);

    // Enabled after the 1 s flight, so this step does not open the button to presses until it has
    // arrived.
    u().buttonEnableDisable("nextBtn", true);
    co_await wait(2);

    // The stars have run for 5 s by now: 2 before the button appears, 1 during its flight and 2
    // after it.
    u().stopParticle("stars");
}

} // namespace pk
