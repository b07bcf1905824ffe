#pragma once
// The restaurant's script on "ServingScene": the level's target card, each
// customer's visit (choice, walk-in, order bubble, the pan to the station, the
// meal, the coin pile, the walk-out), the level result with its card buttons,
// the restaurant reset between customers and the restaurant's ad placements.
// Not the station's toppings and bake (PreppingPizza) nor the patience count (TimeScript).

#include "engine/scene/Script.h"

#include <string>
#include <vector>

namespace pk {

/// `field` must be set: a scene-data reference the scene file left empty throws.
SceneObject& need(SceneObject* field, const char* fieldName);

class ServingScript : public Script {
public:
    // Scene data.
    SceneObject* ratingMenu = nullptr;
    std::vector<SceneObject*> customers; ///< "cat", "dog", "raccoon" in any order
    std::vector<std::string> shapes;     ///< "circle", "kitty", "heart", "star"
    std::vector<std::string> flavors;    ///< "tomato", "mushroom", "capsicum"
    SceneObject* LevelPassedPrompt = nullptr;
    SceneObject* LevelFailedPrompt = nullptr;
    SceneObject* timeMeter = nullptr;

    // The current visit.
    SceneObject* customer = nullptr;
    int randCustomer = 0;
    int randShape = 0;
    int randFlavor = 0;
    int depthMaskCounter = 0; ///< one more than the bites the pizza takes
    std::string flavor;
    std::string shape;
    /// False from a walk-in until that customer, served, has walked out again.
    bool isReady = false;

    void start() override;
    /// The reward credit: a watched rewarded video pays 30 coins, once.
    void update() override;

    // Arrival and order.
    /// Draws the next customer (never the last one drawn), shape and flavour.
    void ChooseCharacterAndPizza();
    void CloseTargetPrompt();
    void MoveInCharacter();
    void OrderPizza();
    void ShowPopUp();
    /// The bubble: pans to the station 0.5 s later, once per order.
    void LoadPrepScene();
    void LoadPrepSceneEffect();
    void onTaskComplete();

    // Patience ran out.
    /// The patience ran out: the level fails for time once the customer has left.
    void CustomerMoveOutOnFail();
    void ResetCustomerPosition();

    // The meal and the coins.
    /// The station handed the pizza over: the meal, the coin pile, the walk-out.
    void PlayEatingAnimation();
    /// The coin pile: pays 30, 20 or 10 coins 1 s later.
    void TakeCoins();
    /// A rewarded video; the button is blocked for 7 s after each press.
    void AddThirtyCoins();

    // Level result and the cards.
    /// The served customer has walked out.
    void CheckForLevelComplete();
    void ReloadFunction();
    /// The level after the last one stored as passed; the map once all are passed.
    void LoadNextLevel();
    void ShowMap();
    void HomeFunction();
    /// The gift room 0.5 s later; the level's counters are kept.
    void OpenGiftScene();
    void LoadGiftScene();

    /// Puts the pizzas, bubbles, station and meter back for the next order.
    void ResetEverything();

private:
    Sequence MoveInTargetDialogue();
    Sequence PlayEatingAnimationAction();
    Sequence TakeCoinsAction();
    /// The purse in the coin panel, in full.
    void showCoins(int total);
    Sequence EnableExtraCoinsBtn();
    Sequence celebration();

    void afterCoinsCheck();
    void decideLevelResult();
    void bringNextCustomer();
    void walkOut(const char* onArrival);
    void setMood(std::string_view mood);
    /// Activates one level card and deactivates the other.
    void showCard(bool passed);
    void leaveRestaurant(const char* logLine, const char* sceneName);

    /// From the coin tap until the coins are paid (1 s later): the pile is
    /// gone but the level check must still wait for the payment.
    bool m_coinsPaying = false;
};

} // namespace pk
