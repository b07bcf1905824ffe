#pragma once
// The game's one in-memory state record: what the scenes share and what must
// outlive a scene change. Scene scripts read and write its fields by name.
// Not persisted (the progress store keeps the few values that outlive the app)
// and not a place for logic: the scene that changes a field owns that rule.

#include <string>
#include <variant>
#include <vector>

namespace pk {

class GameManager {
public:
    /// The record, created on first use; lives until the app ends.
    static GameManager& Instance();
    /// Puts a fresh record in place (every field at its start value). Tests only:
    /// the game never resets the record as a whole.
    static void resetForTests();

    // Fields in their declared order, at their start values.
    int Raycast = 0;    ///< unused
    int CountRay = 0;   ///< unused
    int soundCount = 0; ///< place in the voice-line rotation, 0..7
    std::string sceneToLoad;
    bool mixingDone = false;
    std::string doughType; ///< "circular", "kitty", "heart", "star" or ""
    bool tomatoCuttingDone = false;
    bool onionCuttingDone = false;
    bool capsicumCuttingDone = false;
    bool doCutting = false;
    int pieceCount = 0;
    bool LidDone = false;
    std::string pizzaFlavor; ///< "tomato", "mushroom" or "capsicum"
    std::string pizzaShape;  ///< "circle", "kitty", "star" or "heart"; prefixes the pizza objects
    bool customerArrived = false;
    bool customerServed = false;
    int customerCount = 0;
    bool timePass = false;
    int earnedCoins = 0;
    int earnedCoinsInLevel = 0;
    float servedTime = 0; ///< share of the patience time left, 0..1
    int levelNo = 0;
    int customerNo = 0;
    int coinNo = 0;
    std::string elementSelected;
    bool pepperoniSelected = false;
    bool tomatoSelected = false;
    bool onionSelected = false;
    bool mushroomSelected = false;
    bool oliveSelected = false;
    bool capsicumSelected = false;
    bool reward = false;
    bool rewardedFailed = false;
    int adCount = 0;
    int adCount1 = 0;
    int failedAdCount = 0;
    int failedAdCount1 = 0;
    int prevCustomer = -1; ///< last customer drawn, -1 for none
    int completeAdCount = 0;
    int completeAdCount1 = 0;
    float playedSeconds = 0; ///< real seconds played since the last break reminder

    /// A field by name, for the QA harness and dumps.
    using Member = std::variant<int GameManager::*, float GameManager::*, bool GameManager::*,
                                std::string GameManager::*>;
    struct Field {
        const char* name;
        Member member;
    };
    /// Every field, in declared order.
    static const std::vector<Field>& fields();
};

} // namespace pk
