#include "kitchen/CreatingElements.h"

#include "core/GameManager.h"
#include "engine/scene/Scene.h"
#include "kitchen/KitchenSteps.h"
#include "rules/Vegetables.h"

#include <string>

namespace pk {
namespace {

using kitchen::u;

constexpr int kCutStages = 5; // "tomatoCutPiece1" .. 5: less and less of the whole one
constexpr int kSlices = 6;    // "tcp1" .. "tcp6", one more with each chop

// Where the knife rests between the choppings, lying flat beside the board.
constexpr float kKnifeRestX = 3.85f, kKnifeRestY = -0.9f, kKnifeRestTurn = -90;

void knifeToRest() {
    u().moveWithTime("knife", kKnifeRestX, kKnifeRestY, true, 0.5f, "linear", "none");
    u().rotateWithTime("knife", 0, 0, kKnifeRestTurn, true, 0.5f, "linear", "none");
}

} // namespace

// --- A vegetable onto the board ------------------------------------------------------

void CreatingElements::Tomato() {
    bringToBoard("tomato");
}

void CreatingElements::Onion() {
    bringToBoard("onion");
}

void CreatingElements::Capsicum() {
    bringToBoard("capsicum");
}

void CreatingElements::bringToBoard(std::string_view name) {
    const Vegetable& v = vegetable(name);
    u().playSound("mouseLeave_s");
    u().destroyBC2D(v.name);
    Script::start(VegetableAction(v.name), v.bringing);
}

Sequence CreatingElements::VegetableAction(std::string name) {
    co_await DissolveHint(name);

    u().moveWithTime(name, 2.4f, -0.9f, true, 0.5f, "easeOutBack", "none");
    co_await wait(0.5f);

    u().changeSpriteOrder(name, 40);
    u().changeSpriteOrder("knife", 70);

    // Only the tomato brings the knife: after each chopping it lies ready at its rest.
    if (name == "tomato") {
        u().playSound("oldSwish");
        co_await wait(0.4f);
        knifeToRest();
        co_await wait(0.5f);
    } else {
        co_await wait(0.2f);
    }

    onTaskCompleteAt("cuttingBoard");
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("knife");
}

// --- Chopping ------------------------------------------------------------------------

void CreatingElements::TomatoCutting() {
    chop("tomato");
}

void CreatingElements::OnionCutting() {
    chop("onion");
}

void CreatingElements::CapsicumCutting() {
    chop("capsicum");
}

void CreatingElements::chop(std::string_view name) {
    const Vegetable& v = vegetable(name);
    u().playSound("mouseLeave_s");
    u().destroyBC2D("knife");
    u().SpriteEnableDisable("knifeInd", false);
    Script::start(CuttingAction(v.name), v.chopping);
}

Sequence CreatingElements::CuttingAction(std::string name) {
    const Vegetable& v = vegetable(name);
    const std::string stage = name + "CutPiece";
    const std::string slice = v.slice;
    co_await wait(0.2f);

    GameManager::Instance().doCutting = true;
    PK_START(KnifemMovement());
    co_await wait(1);

    // One chop a second: each leaves a little less of the vegetable and one more slice.
    for (int k = 1; k <= kCutStages; ++k) {
        u().SpriteEnableDisable(k == 1 ? name : stage + std::to_string(k - 1), false);
        u().SpriteEnableDisable(stage + std::to_string(k), true);
        u().SpriteEnableDisable(slice + std::to_string(k), true);
        co_await wait(1);
    }

    u().SpriteEnableDisable(stage + std::to_string(kCutStages), false);
    u().SpriteEnableDisable(slice + std::to_string(kSlices), true);
    GameManager::Instance().doCutting = false;
    co_await wait(1);

    knifeToRest();
    co_await wait(0.5f);

    onTaskCompleteAt("cuttingBoard");
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer(v.group);
}

Sequence CreatingElements::KnifemMovement() {
    // Tested before each up stroke only, so a chop that has begun comes down.
    while (GameManager::Instance().doCutting) {
        u().moveWithTime("knife", 2.65f, -0.2f, true, 0.5f, "linear", "none");
        u().rotateWithTime("knife", 0, 0, -35, true, 0.5f, "linear", "none");
        co_await wait(0.5f);

        u().playSound("cutSingle_s");
        u().moveWithTime("knife", 2.65f, -1.35f, true, 0.5f, "linear", "none");
        u().rotateWithTime("knife", 0, 0, -60, true, 0.5f, "linear", "none");
        co_await wait(0.5f);
        u().stopSound("cutSingle_s");
    }
}

// --- The slices into their slots --------------------------------------------------------

void CreatingElements::TCP() {
    land("TCP");
}

void CreatingElements::OCP() {
    land("OCP");
}

void CreatingElements::CCP() {
    land("CCP");
}

void CreatingElements::land(std::string_view groupName) {
    const Vegetable& v = vegetableOfGroup(groupName);
    const std::string group = v.group;
    const std::string slots = group + "Ind";
    u().playSound("mouseLeave_s");
    u().destroyBC2D(group);
    u().changeSpriteOrder(group, 0);
    u().changePosition(group, u().getXPos(slots), u().getYPos(slots));
    if (v.turnsGroup) u().changeRotation(group, 0, 0, v.groupTurn);

    // Each slice takes its own mark's place, size and order; the scene turns each
    // slot group as its slice group lands, so the places match as the child sees them.
    SceneObject& g = scene().find(group);
    for (std::size_t i = 0; i < g.childCount(); ++i) {
        SceneObject& s = g.child(i);
        const std::string slice = s.name();
        const std::string mark = slice + "Ind";
        u().changePosition(slice, u().getXPos(mark), u().getYPos(mark));
        u().changeScaleEven(slice, u().getXScale(mark));
        u().changeSpriteOrder(slice, u().spriteOrder(mark));
        if (v.flipsSlices) s.need(s.sprite, "sprite").flipX = true;
    }
    u().changeScaleToZero(slots);

    GameManager& gm = GameManager::Instance();
    if (group == "TCP") {
        u().playSound("correct_s");
        if (!gm.tomatoCuttingDone) {
            offer(v.next);
            gm.tomatoCuttingDone = true;
        } else {
            // The tomato is in the pan: the sauce begins with the stove.
            u().addScaleBtn("stoveOnBtn");
            u().buttonEnableDisable("stoveOnBtn", true);
        }
    } else if (group == "OCP") {
        u().playSound("correct_s");
        offer(v.next);
        gm.onionCuttingDone = true;
    } else {
        gm.capsicumCuttingDone = true;
        PK_START(AfterCutting());
    }
}

Sequence CreatingElements::AfterCutting() {
    MoveZoomCamera(1, 0, 0);
    co_await wait(1);

    u().playSound("newSwish");
    u().moveWithTime("knife", 6, u().getYPos("knife"), true, 0.5f, "easeInBack", "none");
    co_await wait(0.5f);
    // At x 6 its handle would still show at the edge of the whole kitchen's view.
    u().SpriteEnableDisable("knife", false);

    // The tomato's slots move over the pan, small, for the slices' second landing.
    u().changeSpriteOrder("pan", 3);
    u().changePosition("TCPInd", 3.5f, 2.5f);
    SceneObject& slots = scene().find("TCPInd");
    for (std::size_t i = 0; i < slots.childCount(); ++i)
        u().changeScaleEven(slots.child(i).name(), 0.35f);
    struct Mark {
        const char* name;
        float x, y;
    };
    for (const Mark& m : {Mark{"tcp1Ind", -0.222f, 0.08f}, Mark{"tcp2Ind", -0.105f, 0.177f},
                          Mark{"tcp3Ind", 0.054f, 0.159f}, Mark{"tcp4Ind", 0.307f, 0.076f},
                          Mark{"tcp5Ind", 0.156f, 0.012f}, Mark{"tcp6Ind", 0.039f, 0.017f}})
        u().changePosition(m.name, m.x, m.y);
    co_await wait(0.5f);

    onTaskCompleteAt("cuttingBoard");
    co_await wait(0.5f);

    u().playSound("correct_s");
    offer("TCP");
}

} // namespace pk
