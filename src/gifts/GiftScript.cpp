#include "gifts/GiftScript.h"

#include "ads/RewardedVideoScript.h"
#include "core/CoinText.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/Utilities.h"
#include "core/VoiceLines.h"
#include "engine/base/Errors.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneServices.h"
#include "gifts/ToyCounts.h"
#include "gifts/ToyShelf.h"
#include "gifts/ToysBehaviour.h"

#include <cctype>
#include <stdexcept>

namespace pk {
namespace {

Utilities& u() {
    return Utilities::Instance();
}

std::string chestName(int i) {
    return "chest" + std::to_string(i);
}

SceneObject& need(SceneObject* o, const char* field) {
    if (!o) throw std::runtime_error(std::string("GiftScript.") + field + " is not set");
    return *o;
}

/// The number a chest's name ends with ("chest4" is 4); 0 when it has none.
int trailingNumber(const std::string& name) {
    std::size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1])))
        --i;
    return i == name.size() ? 0 : std::stoi(name.substr(i));
}

void setAnimatorBool(SceneObject& o, const char* parameter, bool value) {
    o.need(o.animator, "animator").parameters[parameter] = value;
}

} // namespace

std::string GiftScript::coinText(int total) {
    std::string digits = std::to_string(total);
    return total >= 0 && total <= 9 ? "0" + digits : digits;
}

void GiftScript::start() {
    services().setTimeScale(1);
    showCoins();
    invoke("TreasureButtonsCall", 1);
    PK_START(levelStart());
}

Sequence GiftScript::levelStart() {
    co_await wait(1);
    u().playParticle("task_p");
    u().playSound("task_s");
    u().playSound("celebration_s");
}

void GiftScript::update() {
    GameManager& gm = GameManager::Instance();
    if (!gm.reward) return;
    gm.reward = false;
    progress::add(services().store(), progress::TotalCoins, kVideoReward);
    showCoins();
}

void GiftScript::showCoins() {
    u().changeText("coinCount", coinText(progress::get(services().store(), progress::TotalCoins)));
    fitCoinText(u().find("coinCount"));
}

void GiftScript::TreasureButtonsCall() {
    EnableDisableTreasures(true);
    EnableDisableUIBtns(true);
}

void GiftScript::EnableDisableTreasures(bool flag) {
    for (int i = 1; i <= kChestCount; ++i) {
        const std::string name = chestName(i);
        const std::string opened = u().getGoChildName(name, 0);
        u().buttonEnableDisable(name, flag && !u().isSpriteEnabled(opened));
    }
    if (ToyShelf* s = shelf()) s->EnableToys(flag);
}

ToyShelf* GiftScript::shelf() const {
    if (!toyShelf) return nullptr;
    auto* s = toyShelf->get<ToyShelf>();
    if (!s)
        throw std::runtime_error("GiftScript.toyShelf '" + toyShelf->name() + "' has no ToyShelf");
    return s;
}

void GiftScript::EnableDisableUIBtns(bool flag) {
    u().buttonEnableDisable("menuBtn", flag);
    u().buttonEnableDisable("levelBtn", flag);
}

void GiftScript::enableChestColliders(bool flag) {
    for (int i = 1; i <= kChestCount; ++i)
        u().enableDisableBC(chestName(i), flag);
}

void GiftScript::OnTreasurePress(SceneObject* objectPressed) {
    if (!objectPressed) throw std::runtime_error("OnTreasurePress needs the pressed chest");
    int total = progress::get(services().store(), progress::TotalCoins);
    if (total < kChestPrice) {
        u().playSound("wrong_s");
        u().changeScaleToOne("CoinsPrompt");
        u().buttonEnableDisable("okBtn", true);
        EnableDisableTreasures(false);
        EnableDisableUIBtns(false);
        enableChestColliders(false);
        return;
    }

    u().playSound("task_s");
    u().playParticle("task_p");
    u().playSound("tada");

    progress::add(services().store(), progress::TotalCoins, -kChestPrice);
    showCoins();

    u().SpriteEnableDisable("closeBtn", true);
    need(blackOverlay, "blackOverlay").setActive(true);
    u().changePosition(need(chest, "chest").name(), 0, 0);
    u().SpriteEnableDisable("celebration", true);
    need(blurOverlay, "blurOverlay").setActive(true);

    EnableDisableTreasures(false);
    EnableDisableUIBtns(false);

    DisplayGifts(*objectPressed, trailingNumber(objectPressed->name()));
}

void GiftScript::DisplayGifts(SceneObject& chestPressed, int chestNo) {
    if (toys.empty()) throw std::runtime_error("GiftScript.toys is empty");
    randomGift = services().random().range(1, static_cast<int>(toys.size()) + 1);
    m_giftOut = true;
    PK_START(DisplayGiftsAction(chestPressed.name(), chestNo));
    // Counted the moment it is paid for: a game closed while the toy is still in
    // the chest keeps it. After the display has started, so that a toy the shelf
    // cannot count (an error) still comes out of the chest it was paid for.
    toys::addWon(services().store(), randomGift);
}

Sequence GiftScript::DisplayGiftsAction(std::string objectPressed, int no) {
    co_await wait(0.5f);

    setAnimatorBool(need(chest, "chest"), "isClose", false);
    co_await wait(0.4f);

    u().buttonEnableDisable("closeBtn", true);
    u().SpriteEnableDisable("treasureFront", true);
    const std::string wanted = "toy" + std::to_string(randomGift);
    for (SceneObject* toy : toys)
        if (toy && toy->name() == wanted) selectedToy = toy;
    const std::string toy = need(selectedToy, "selectedToy").name();
    u().SpriteEnableDisable(toy, true);
    u().scaleWithTime(toy, 0.4f, 0.4f, true, 0.25f, "linear", "none");
    u().moveWithTime(toy, -0.3f, 0, true, 0.25f, "linear", "none");
    co_await wait(0.25f);

    // The close button works from here on; a child quick enough to close the
    // display before the toy is out must not leave it flying on, unseen but pressable.
    if (m_giftOut) {
        u().scaleWithTime(toy, 0.6f, 0.6f, true, 0.25f, "linear", "none");
        u().moveWithTime(toy, -0.3f, 0.75f, true, 0.25f, "linear", "none");
        co_await wait(0.3f);
    }

    playNextVoiceLine();

    if (m_giftOut) {
        u().enableDisableBC2D(toy, true);
        SceneObject& t = *selectedToy;
        if (auto* behaviour = t.get<ToysBehaviour>()) behaviour->enabled = true;
    }

    // The chest was paid for and opened: the row shows it whatever happened since.
    u().SpriteEnableDisable(std::to_string(no) + "_toy" + std::to_string(randomGift), true);
    const std::string opened = u().getGoChildName(objectPressed, 0);
    u().SpriteEnableDisable(opened, true);
    u().SpriteEnableDisable(u().getGoChildName(opened, 0), true);
    u().SpriteEnableDisable(objectPressed, false);
    // An opened chest is sold: its price would only stand over the raised lid.
    u().find("price" + std::to_string(no)).setActive(false);
}

void GiftScript::CloseGiftPrompt() {
    u().SpriteEnableDisable("closeBtn", false);
    u().buttonEnableDisable("closeBtn", false);
    m_giftOut = false;
    PK_START(ClosingAction());
}

Sequence GiftScript::ClosingAction() {
    co_await wait(0.1f);

    for (SceneObject* p : toys) {
        const std::string toy = need(p, "toys").name();
        u().stopTween(toy); // a toy still on its way out would fly on past this
        u().changePosition(toy, -0.3f, -0.73f);
        u().changeScaleEven(toy, 0.3f);
        u().SpriteEnableDisable(toy, false);
        u().enableDisableBC2D(toy, false);
        if (auto* behaviour = p->get<ToysBehaviour>()) behaviour->enabled = false;
    }
    u().SpriteEnableDisable("treasureFront", false);
    setAnimatorBool(need(chest, "chest"), "isClose", true);
    co_await wait(1);

    u().playSound("task_s");
    u().playParticle("task_p");
    need(blackOverlay, "blackOverlay").setActive(false);
    u().changePosition(need(chest, "chest").name(), 8, 0);
    u().SpriteEnableDisable("celebration", false);
    need(blurOverlay, "blurOverlay").setActive(false);
    if (ToyShelf* s = shelf()) s->ShowWon(randomGift);

    EnableDisableTreasures(true);
    EnableDisableUIBtns(true);
}

void GiftScript::ClosePrompt() {
    u().buttonEnableDisable("okBtn", false);
    u().changeScaleToZero("CoinsPrompt");
    enableChestColliders(true);
    EnableDisableTreasures(true);
    EnableDisableUIBtns(true);
}

void GiftScript::leave(const char* action) {
    EnableDisableUIBtns(false);
    // The chests too: a chest bought in the last half second would be paid for
    // and never shown, the scene being gone before the toy comes out.
    EnableDisableTreasures(false);
    invoke(action, 0.5f);
}

void GiftScript::MenuFunction() {
    leave("MenuAction");
}

void GiftScript::MenuAction() {
    services().requestScene("MainMenu");
}

void GiftScript::LevelFunction() {
    leave("LevelAction");
}

void GiftScript::LevelAction() {
    services().requestScene("MapScene");
}

void GiftScript::AddThirtyCoins() {
    u().changeColorSprite("ExtraCoinsBtn", 1, 1, 1, 0.5f);
    u().buttonEnableDisable("ExtraCoinsBtn", false);
    RewardedVideoScript::showAndLoadNext(scene());
    PK_START(EnableExtraCoinsBtn());
}

// Back after 7 s whether the video was watched, skipped or never came.
Sequence GiftScript::EnableExtraCoinsBtn() {
    co_await wait(7);
    u().changeColorSprite("ExtraCoinsBtn", 1, 1, 1, 1);
    u().buttonEnableDisable("ExtraCoinsBtn", true);
}

} // namespace pk
