#pragma once
// The gift room: six chests, 25 stored coins each; a bought chest opens in the
// middle, a random toy jumps out (counted for good, then onto the ToyShelf) and the
// chest in the row shows it for the visit. Also 30 coins for a watched video and
// the ways out. Not the toys' wiggle (ToysBehaviour) nor the chest's sounds.

#include "engine/scene/Script.h"

#include <string>
#include <vector>

namespace pk {

class ToyShelf;

class GiftScript : public Script {
public:
    std::vector<SceneObject*> toys; ///< "toy1", "toy2", ... in that order
    SceneObject* blackOverlay = nullptr;
    SceneObject* chest = nullptr; ///< the big chest (animator "isClose", TreasureScript)
    SceneObject* blurOverlay = nullptr;
    SceneObject* selectedToy = nullptr;
    int randomGift = 0; ///< toy number of the last opening, 1 .. toys.size()
    /// The object with the ToyShelf; none: a room without a shelf (the toys are counted still).
    SceneObject* toyShelf = nullptr;

    static constexpr int kChestCount = 6;
    static constexpr int kChestPrice = 25;
    static constexpr int kVideoReward = 30;

    /// The coin counter's text: a leading "0" for totals of 0 to 9.
    static std::string coinText(int total);

    void start() override;
    /// Pays out a watched video once: clears GameManager.reward before paying.
    void update() override;

    void TreasureButtonsCall(); ///< 1 s after the start: chests and the two buttons
    /// Enables the chests still closed (first child's sprite hidden) when `flag`,
    /// and the shelf's toys with them.
    void EnableDisableTreasures(bool flag);
    void EnableDisableUIBtns(bool flag); ///< "menuBtn" and "levelBtn"
    /// A chest of the row: pays 25 and shows a gift, or tells that coins are too few.
    void OnTreasurePress(SceneObject* objectPressed);
    /// Draws the toy, counts it won and shows it coming out of the chest numbered `chestNo`.
    void DisplayGifts(SceneObject& chestPressed, int chestNo);
    void CloseGiftPrompt(); ///< "closeBtn"
    void ClosePrompt();     ///< "okBtn" of the too-few-coins prompt
    void MenuFunction();    ///< "MainMenu" after 0.5 s
    void MenuAction();
    void LevelFunction(); ///< "MapScene" after 0.5 s
    void LevelAction();
    /// "ExtraCoinsBtn": a rewarded video; the button rests 7 s whatever happens.
    void AddThirtyCoins();

private:
    Sequence levelStart();
    Sequence DisplayGiftsAction(std::string objectPressed, int no);
    Sequence ClosingAction();
    Sequence EnableExtraCoinsBtn();
    void showCoins();
    void leave(const char* action);
    void enableChestColliders(bool flag);
    ToyShelf* shelf() const; ///< toyShelf's script, or null without a shelf

    bool m_giftOut = false; ///< between a paid press and the close button
};

} // namespace pk
