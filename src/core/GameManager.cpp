/*
 * Holds the single shared state record and a table that reaches its fields by name. Scripts use
 * the fields directly through Instance(), while tools walk fields() and apply each member pointer
 * to that same record, so both see the same values.
 */
#include "core/GameManager.h"

namespace pk {

GameManager& GameManager::Instance() {
    // Built on the first call, so no start-up order between files matters.
    static GameManager record;
    return record;
}

void GameManager::resetForTests() {
    // Assigns over the existing object instead of making another, so references taken from
    // Instance() earlier stay good and see the start values.
    Instance() = GameManager{};
}

const std::vector<GameManager::Field>& GameManager::fields() {
    using G = GameManager;
    // The entries are member pointers, tied to no record: a reader applies one to Instance() and
    // picks the type through the variant. A field added to the class does not show up here until
    // it gets its own line, at its declared place.
    static const std::vector<Field> all{
        {"Raycast", &G::Raycast},
        {"CountRay", &G::CountRay},
        {"soundCount", &G::soundCount},
        {"sceneToLoad", &G::sceneToLoad},
        {"mixingDone", &G::mixingDone},
        {"doughType", &G::doughType},
        {"tomatoCuttingDone", &G::tomatoCuttingDone},
        {"onionCuttingDone", &G::onionCuttingDone},
        {"capsicumCuttingDone", &G::capsicumCuttingDone},
        {"doCutting", &G::doCutting},
        {"pieceCount", &G::pieceCount},
        {"LidDone", &G::LidDone},
        {"pizzaFlavor", &G::pizzaFlavor},
        {"pizzaShape", &G::pizzaShape},
        {"customerArrived", &G::customerArrived},
        {"customerServed", &G::customerServed},
        {"customerCount", &G::customerCount},
        {"timePass", &G::timePass},
        {"earnedCoins", &G::earnedCoins},
        {"earnedCoinsInLevel", &G::earnedCoinsInLevel},
        {"servedTime", &G::servedTime},
        {"levelNo", &G::levelNo},
        {"customerNo", &G::customerNo},
        {"coinNo", &G::coinNo},
        {"elementSelected", &G::elementSelected},
        {"pepperoniSelected", &G::pepperoniSelected},
        {"tomatoSelected", &G::tomatoSelected},
        {"onionSelected", &G::onionSelected},
        {"mushroomSelected", &G::mushroomSelected},
        {"oliveSelected", &G::oliveSelected},
        {"capsicumSelected", &G::capsicumSelected},
        {"reward", &G::reward},
        {"rewardedFailed", &G::rewardedFailed},
        {"adCount", &G::adCount},
        {"adCount1", &G::adCount1},
        {"failedAdCount", &G::failedAdCount},
        {"failedAdCount1", &G::failedAdCount1},
        {"prevCustomer", &G::prevCustomer},
        {"completeAdCount", &G::completeAdCount},
        {"completeAdCount1", &G::completeAdCount1},
        {"playedSeconds", &G::playedSeconds},
    };
    return all;
}

} // namespace pk
