// Sections: The dough's ingredients; The napkins and the clock; The dough bowl

#include "kitchen/CreatingElements.h"

#include "core/GameManager.h"
#include "engine/scene/Scene.h"
#include "kitchen/KitchenSteps.h"

#include <string>

namespace pk {

using kitchen::u;
// Half the jug goes into the dough; the sauce's pan takes the rest.
constexpr float kJugLeftAfterDough = 0.5f;

// --- The dough's ingredients ----------------------------------------------------------

void CreatingElements::Flour() {
    // The drop step holds no waits: it does what must happen at once and leaves the timed part to
    // FlourAction. Yeast and Salt follow the same pattern, so whatever has to hold straight after
    // the drop belongs here, not behind a wait.
    u().playSound("mouseLeave_s");
    u().destroyBC2D("flour");
    PK_START(FlourAction());
}

// The dough's chain is held together by the offer near the end of each step: flour offers the
// yeast, then come salt, oil, waterJug, tableNapkin, bowlNapkin and doughBowl. A sequence that
// ends before its offer leaves the next object without one, so an early exit added here would have
// to make the offer itself.
Sequence CreatingElements::FlourAction() {
    co_await DissolveHint("flour");

    // Tween calls return at once and only the wait takes time, so the move and the turn run side
    // by side. The wait matches their 0.5 s; lengthen a tween without its wait and the pouring
    // starts while the flour is still moving.
    u().moveWithTime("flour", -2.6f, 2.5f, true, 0.5f, "linear", "none");
    u().rotateWithTime("flour", 0, 0, -70, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().playSound("grainPour_s");
    u().playParticle("flour_p");
    co_await wait(0.5f);

    // The layer takes 4 s to grow, but sound and particle stop after 3 s and one more second
    // passes without them: 3 + 1 = 4, so the cheer comes just as the layer is full.
    u().scaleWithTime("flourLayer", 1, 1, true, 4, "easeOutBack", "none");
    co_await wait(3);

    u().stopSound("grainPour_s");
    u().stopParticle("flour_p");
    co_await wait(1);

    onTaskCompleteAt("yeastRect");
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
    PK_START(YeastAction());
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
    // The two particles overlap without matching. Counted from the start of yeast_p1, yeast_p2
    // begins at 0.5 s, the layer grows from 1 s to 5 s, yeast_p1 stops at 4 s and yeast_p2 at 5 s,
    // when the layer is full.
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
    // The looping shake is stopped wherever it happens to be, up to 0.1 off in x, so the stainer
    // is put back exactly. stopTween has to come first, or the loop would go on moving it.
    u().changePosition("stainer", -2.16f, 2.6f);
    co_await wait(0.2f);

    u().moveWithTime("yeast", -1.2f, 2.85f, true, 0.5f, "linear", "none");
    u().rotateWithTime("yeast", 0, 0, 0, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().changeSpriteOrder("yeast", 3);
    u().moveWithTime("stainer", -2.6f, 3.6f, true, 0.5f, "easeInBack", "none");
    co_await wait(0.5f);
    // Up there half of it would hang in view for the rest of the scene.
    u().SpriteEnableDisable("stainer", false);

    u().moveWithTime("yeast", -1.333f, 2.586f, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    onTaskCompleteAt("yeastRect");
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("salt");
}

void CreatingElements::Salt() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("salt");
    PK_START(SaltAction());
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

    // No snap back is needed after this shake: the move has a fixed end, so the offset left in y
    // is absorbed on the way. The stainer gets one because it stands still for 0.7 s before it
    // moves on.
    u().moveWithTime("salt", -2.255f, 1.615f, true, 0.5f, "easeOutBack", "none");
    u().scaleWithTime("salt", 1, 1, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    onTaskCompleteAt("yeastRect");
    co_await wait(0.5f);

    u().playSound("correct_s");
    u().changeSpriteOrder("salt", 11);
    offer("oil");
}

// The caller gets the vessel back still tilted over its place and, with an openPicture, still
// hidden, and has to undo both. The description is taken by value because it is read again after
// the waits; its names are plain pointers, so the text must outlive the pour, as string literals
// do.
Sequence CreatingElements::Pour(PourOver p) {
    u().moveWithTime(p.vessel, p.x, p.y, true, 0.5f, p.moveEase, "none");
    u().rotateWithTime(p.vessel, 0, 0, p.tilt, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().playSound("liquidPour_s");
    if (p.openPicture) {
        u().SpriteEnableDisable(p.vessel, false);
        u().SpriteEnableDisable(p.openPicture, true);
    }
    u().playParticle(p.particle);
    co_await wait(0.5f);

    // The fixed last second counts towards the fill: oil fills for 2 s and waits 1 + 1, water
    // fills for 3 s and waits 2 + 1. Keeping fillTime at fillWait + 1 makes the layer full just as
    // Pour returns.
    u().scaleWithTime(p.layer, 1, 1, true, p.fillTime, p.fillEase, "none");
    if (p.contents)
        u().scaleWithTime(p.contents, 1, p.contentsLeft, true, p.fillWait, "linear", "none");
    co_await wait(p.fillWait);

    u().stopSound("liquidPour_s");
    u().stopParticle(p.particle);
    co_await wait(1);
}

void CreatingElements::Oil() {
    u().destroyBC2D("oil");
    u().playSound("mouseLeave_s");
    // Once the tomato is cut the oil goes into the sauce's pan.
    if (GameManager::Instance().tomatoCuttingDone)
        PK_START(OilInPan());
    else
        PK_START(OilAction());
}

Sequence CreatingElements::OilAction() {
    co_await DissolveHint("oil");

    co_await Pour({.vessel = "oil",
                   .x = -2.786f,
                   .y = 2.303f,
                   .moveEase = "linear",
                   .tilt = -70,
                   .openPicture = "openOilBottle",
                   .particle = "oil_p",
                   .layer = "oilLayerInBowl",
                   .fillTime = 2,
                   .fillEase = "easeOutBack",
                   .fillWait = 1});

    u().SpriteEnableDisable("oil", true);
    u().SpriteEnableDisable("openOilBottle", false);
    co_await wait(0.2f);

    u().rotateWithTime("oil", 0, 0, 0, true, 0.5f, "linear", "none");
    u().moveWithTime("oil", -2.587f, 1.879f, true, 0.5f, "easeOutBack", "none");
    u().scaleWithTime("oil", 1, 1, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    onTaskCompleteAt("yeastRect");
    co_await wait(0.5f);

    u().playSound("correct_s");
    u().changeSpriteOrder("oil", 10);
    offer("waterJug");
}

void CreatingElements::WaterJug() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("waterJug");
    if (GameManager::Instance().tomatoCuttingDone)
        PK_START(WaterInPan());
    else
        PK_START(WaterJugAction());
}

Sequence CreatingElements::WaterJugAction() {
    co_await DissolveHint("waterJug");

    co_await Pour({.vessel = "waterJug",
                   .x = -1.161f,
                   .y = 2.288f,
                   .moveEase = "easeOutBack",
                   .tilt = 40,
                   .particle = "water_p",
                   .layer = "waterLayer",
                   .fillTime = 3,
                   .fillEase = "easeOutBack",
                   .fillWait = 2,
                   .contents = "water",
                   .contentsLeft = kJugLeftAfterDough});

    u().rotateWithTime("waterJug", 0, 0, 0, true, 0.5f, "linear", "none");
    u().moveWithTime("waterJug", -0.944f, 2.089f, true, 0.5f, "easeOutExpo", "none");
    co_await wait(0.5f);

    u().changeSpriteOrder("waterJug", 7);
    u().changeSpriteOrder("water", 8);
    co_await wait(0.5f);

    onTaskCompleteAt("yeastRect");
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("tableNapkin");
}

// --- The napkins and the clock ---

void CreatingElements::TableNapkin() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("tableNapkin");

    u().SpriteEnableDisable("tableNapkin", false);
    u().SpriteEnableDisable("bowlNapkin", true);
    u().changeColorSprite("bowlNapkin", 1, 1, 1, 1);
    u().changeColorSprite("tableNapkin", 1, 1, 1, 0.5f);
    // Moved while hidden, so the jump is not seen. BowlNapkin later shows the napkin without
    // moving it, which makes this the place where it appears again; the half alpha set above is
    // also undone there.
    u().changePosition("tableNapkin", -1.6f, 0.7f);

    // Under the napkin the separate ingredients become one dough.
    u().SpriteEnableDisable("doughMixture1", true);
    // These are the layers that the flour, yeast, oil and water sequences grew to 1; the salt
    // grows none. A new ingredient with a layer of its own has to be added here, or it would still
    // show beside the finished dough.
    for (const char* layer : {"yeastLayer", "flourLayer", "oilLayerInBowl", "waterLayer"})
        u().changeScaleToZero(layer);

    MoveZoomCamera(1, 0, 0);
    PK_START(TimePassing());
}

// One pass takes 1.1 + 5 + 0.5 + 1.1 = 7.7 s of game time. The clock ends at scale 0, which hides
// it and lets the next call grow it again. A minuteTurn of -1080 is three full turns, since 1080 /
// 360 = 3.
Sequence CreatingElements::ClockPasses(float spinIn, float minuteTurn, float hourTurn) {
    u().playSound("spin1_s");
    u().rotateWithTime("clock", 0, 0, spinIn, true, 1, "linear", "none");
    u().scaleWithTime("clock", 1, 1, true, 1, "easeOutBounce", "none");
    co_await wait(1.1f);

    u().playSound("clock_s");
    u().rotateWithTime("minHand", 0, 0, minuteTurn, true, 5, "linear", "none");
    u().rotateWithTime("hourHand", 0, 0, hourTurn, true, 5, "linear", "none");
    co_await wait(5);

    u().stopSound("clock_s");
    co_await wait(0.5f);

    u().playSound("spin2_s");
    u().rotateWithTime("clock", 0, 0, 720, true, 1, "linear", "none");
    u().scaleWithTime("clock", 0, 0, true, 1, "easeInBack", "none");
    co_await wait(1.1f);
}

Sequence CreatingElements::TimePassing() {
    co_await wait(1);

    co_await ClockPasses(720, -1080, -65);

    // MoveZoomCamera returns nothing that could be awaited, so the 2.5 s wait stands in for the
    // zoom's arrival. With a shorter one the cheer could start while the view is still moving.
    MoveZoomCamera(2, -2.4f, 1.6f);
    co_await wait(2.5f);

    onTaskCompleteAt("doughBowl");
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

// --- The dough bowl ---

void CreatingElements::DoughBowl() {
    u().playSound("mouseLeave_s");
    u().destroyBC2D("doughBowl");
    PK_START(DoughBowlAction("doughBowl"));
}

Sequence CreatingElements::DoughBowlAction(std::string d) {
    const std::string place = d + "Ind";
    co_await wait(0.2f);

    // The landing place is read from the hint object, so moving that object in the scene moves the
    // bowl's place too. The hint must therefore still exist here; it is only scaled to zero
    // afterwards, because its sprite order is read as well.
    u().moveWithTime(d, u().getXPos(place), u().getYPos(place), true, 0.5f, "easeOutBack", "none");
    u().scaleWithTime(d, 0.9f, 0.9f, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    // Under the mixer the bowl and its contents take the orders of their
    // stand-ins there, so the mixer's beater sits inside the bowl.
    u().changeScaleToZero(place);
    u().changeSpriteOrder(d, u().spriteOrder(place));
    SceneObject& bowl = scene().find(d);
    // Each tagged child takes the order of an object with its own name plus "Ind", so a new layer
    // with this tag needs such a partner in the scene. Children with another tag keep the order
    // they have.
    for (std::size_t i = 0; i < bowl.childCount(); ++i) {
        const SceneObject& layer = bowl.child(i);
        if (layer.tag() != "doughBowlLayers") continue;
        const std::string name = layer.name();
        u().changeSpriteOrder(name, u().spriteOrder(name + "Ind"));
    }
    co_await wait(0.5f);

    onTaskCompleteAt("doughBowl");
    co_await wait(0.5f);

    u().playSound("correct_s");
    u().SpriteEnableDisable("mixerBtnInd", true);
    u().buttonEnableDisable("mixerOnBtn", true); // no pulse: the hint shows the way
}

} // namespace pk
