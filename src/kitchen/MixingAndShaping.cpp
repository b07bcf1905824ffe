// Sections: The dough's mixing; Pouring and shaping the dough

#include "kitchen/CreatingElements.h"

#include "core/GameManager.h"
#include "effects/Flips.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "kitchen/KitchenSteps.h"
#include "rules/DoughShaping.h"

#include <stdexcept>
#include <string>

namespace pk {
namespace {

// The mixing loop ends at this number, but the pouring names "doughMixture7" directly as the
// finished dough. Changing the count means changing those names too.
constexpr int kDoughMixtures = 7; // "doughMixture1" .. "doughMixture7", lumps to dough

} // namespace

using kitchen::u;

// --- The dough's mixing ---------------------------------------------------------------

template <class F> void CreatingElements::forEachBowlContent(F&& f) {
    // The loop goes by index over the live children, so `f` may change a layer's components but
    // must not add or remove children of the bowl. Being defined in this source, the template can
    // only be used from here.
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
    // After the vegetables the same button blends the sauce.
    if (GameManager::Instance().capsicumCuttingDone) {
        // Leaving here gives the sauce the same press feedback but keeps the flips and
        // MixerOnAction for the dough. The button is already disabled on both paths, so a second
        // press cannot start a second mix.
        PK_START(MixTomatoPuree());
        return;
    }
    forEachBowlContent([](SceneObject& layer) {
        if (!layer.get<FlipX>()) layer.add<FlipX>();
    });
    PK_START(MixerOnAction());
}

Sequence CreatingElements::MixerOnAction() {
    u().playSound("machine1_s");
    u().playSound("machine2_s");
    u().rotateWithSpeed("beater", 0, 1800, 0, true, 200, "linear", "pingPong");
    co_await wait(1);

    // The lumps turn into dough: each picture comes in before the last goes.
    for (int n = 2; n <= kDoughMixtures; ++n) {
        // Waiting for the fade in before starting the fade out means the bowl never looks empty. A
        // step of 0.02 takes about 50 rounds of 0.01 s and one of 0.025 about 40, so a change
        // lasts about 0.9 s and the six changes about 5.4 s. Only "doughMixture7" is left showing.
        co_await FadeIn("doughMixture" + std::to_string(n), 0.02f);
        co_await FadeOut("doughMixture" + std::to_string(n - 1), 0.025f);
    }

    // The beater's tween goes back and forth without end, so it has to be stopped before the
    // rotation is reset below. The layers need the same care: FlipX is removed first, then flipX
    // is cleared, as the mixing may stop on a mirrored picture.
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

    onTaskCompleteAt("doughBowl");
    co_await wait(0.5f);

    u().playSound("fall_s");
    u().moveWithTime("doughBowl", -2.6f, -1.5f, true, 0.5f, "easeOutBack", "none");
    u().scaleWithTime("doughBowl", 1, 1, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    // Set before the bowl is offered, because PouringDough looks up how much to leave by this type
    // as its first act. "circular" starts the passes; FlattenDoughAction moves on to "kitty" and
    // MouldAction sets the types after that.
    GameManager::Instance().doughType = "circular";
    co_await wait(0.2f);

    onTaskCompleteAt("doughBowl");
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
    PK_START(PouringDoughAction());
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

    // The dough has to stay between the bowl and its front rim, so these three orders belong
    // together: 41, 42, 43. Raise one and the others have to follow.
    u().changeSpriteOrder("doughBowl", 41);
    u().changeSpriteOrder("doughMixture7", 42);
    u().changeSpriteOrder("doughBowlFront", 43);
    u().moveWithTime("rollingPin", 2.32f, -0.8f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.6f);

    onTaskCompleteAt("doughPiece1");
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("rollingPin");
}

void CreatingElements::FlattenDough() {
    leftInBowl(GameManager::Instance().doughType); // as for pouring: no dough, no rolling
    u().playSound("mouseLeave_s");
    u().destroyBC2D("rollingPin");
    u().SpriteEnableDisable("rollingPinInd", false);
    PK_START(FlattenDoughAction());
}

// Undoes what FlattenDoughAction started: the sound, the endless up and down move and the FlipY.
// It has to run before the pin is sent anywhere else, or the old move would compete with the new
// one. A pin without a FlipY is accepted, and its picture is set upright either way.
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

    // The first piece is switched off because the next pouring switches it on again. The later
    // ones get alpha 0 instead, since FadeIn raises the alpha from where it stands and the next
    // pass needs them to start from nothing. Each is hidden only once its successor is fully in,
    // so no gap shows.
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
        // Requested directly because this tween needs a delay. It ends after 0.5 + 1 = 1.5 s; the
        // fade takes about 100 rounds of 0.01 s, so with the 0.5 s wait behind it both finish
        // together.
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

        onTaskCompleteAt("board");
        co_await wait(0.5f);

        u().playSound("correct_s");
        u().changeSpriteOrder("rollingPin", 50);
        // Made invisible before it is put back at the centre, so the base is not seen returning
        // after it slid out to the right.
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

    onTaskCompleteAt("board");
    co_await wait(0.5f);

    u().playSound("correct_s");
    u().changeSpriteOrder("rollingPin", 50);
    // The name is built from the type, so "kitty" offers "kittyMould". Each shaped type needs a
    // mould named this way; "circular" has returned above and never gets here.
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
    // Looked up before anything changes, so the steps below work with the name held in the table.
    // MouldAction gets its own string and looks the row up again, because it runs on after this
    // call and its `mould` view are gone.
    const MouldPass& m = mouldPass(mould);
    u().playSound("mouseLeave_s");
    u().destroyBC2D(m.mould);
    u().SpriteEnableDisable(std::string(m.mould) + "Ind", false);
    PK_START(MouldAction(m.mould));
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

    // Raised by 5 for the slide and lowered by 5 again once hidden. Both steps are relative, so
    // they must stay paired, or the piece's order would drift.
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

    // Switched off before they go back, so the return from x 9 is not seen. The piece goes to its
    // own pieceX, as it need not rest at 0 like the dough.
    u().SpriteEnableDisable(m.dough, false);
    u().SpriteEnableDisable(m.piece, false);
    u().changePosition(m.dough, 0, 0);
    u().changePosition(m.piece, m.pieceX, 0);
    u().changeSpriteOrder(m.piece, u().spriteOrder(m.piece) - 5);
    co_await wait(0.2f);

    // A row with a nextType leads into another pass, and the type is set before the bowl is
    // offered because the pouring reads it. A row without one falls through to the end of the
    // dough, where the tomato is offered instead.
    if (m.nextType) {
        GameManager::Instance().doughType = m.nextType;
        onTaskCompleteAt("board");
        co_await wait(0.5f);

        u().playSound("correct_s");
        offer("doughBowl");
        co_return;
    }

    // The dough is finished: the pin goes away and the camera turns to the cutting board.
    u().changeSpriteOrder("rollingPin", 56);
    u().moveWithTime("rollingPin", 6.5f, -1.6f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.6f);

    // Its tip would still show at the edge of the whole kitchen's view.
    u().SpriteEnableDisable("rollingPin", false);
    u().changeSpriteOrder("rollingPin", 50);
    MoveZoomCamera(1.5f, 1.59f, -0.4f);
    co_await wait(2);

    onTaskCompleteAt("board");
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("tomato");
}

} // namespace pk
