/*
 * Pins down the shared game record: what it holds when fresh, that repeated Instance() calls
 * return the same object, and which fields its table exposes. The tests that look at values call
 * resetForTests() first, since the record outlives a test and would otherwise carry over what an
 * earlier one wrote. The table of names and member pointers plays two parts: the first test walks
 * the record through it, and the last checks it entry by entry.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace pk {
namespace {

TEST(GameManager, FreshRecordIsAllZeroFalseAndEmptyExceptPrevCustomer) {
    GameManager::resetForTests();
    GameManager& gm = GameManager::Instance();
    for (const auto& f : GameManager::fields()) {
        // The table holds member pointers of several types in a variant, so the visitor is
        // compiled once for each type and reads the field as what it is.
        std::visit(
            [&](auto member) {
                const auto& v = gm.*member;
                using T = std::decay_t<decltype(v)>;
                // Strings have to be split off at compile time, because comparing one with -1
                // would not compile. The check by name runs for the other types only.
                if constexpr (std::is_same_v<T, std::string>)
                    EXPECT_EQ(v, "") << f.name;
                else if (std::string(f.name) == "prevCustomer")
                    EXPECT_EQ(v, -1) << f.name;
                else
                    EXPECT_EQ(v, T{}) << f.name;
            },
            f.member);
    }
}

TEST(GameManager, InstanceIsOneRecordThatKeepsItsValuesUntilResetForTests) {
    GameManager::resetForTests();
    GameManager::Instance().soundCount = 5;
    GameManager::Instance().pizzaShape = "kitty";
    EXPECT_EQ(&GameManager::Instance(), &GameManager::Instance());
    EXPECT_EQ(GameManager::Instance().soundCount, 5);
    // The checks after this fetch the record again through Instance(), so they hold whether a
    // reset clears the object in place or replaces it.
    GameManager::resetForTests();
    EXPECT_EQ(GameManager::Instance().soundCount, 0);
    EXPECT_EQ(GameManager::Instance().pizzaShape, "");
    EXPECT_EQ(GameManager::Instance().prevCustomer, -1);
}

// The harness lists and sets fields through this table: a field missing from it
// could not be driven by a QA script, and the order is the record's own.
TEST(GameManager, FieldTableListsEveryFieldInDeclaredOrderWithItsType) {
    using G = GameManager;
    struct Expected {
        const char* name;
        G::Member member;
    };
    const std::vector<Expected> expected{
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
    const auto& fields = GameManager::fields();
    // Fatal on a mismatch, because the loop below indexes expected by the size of fields and would
    // read past its end if the table had grown.
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_STREQ(fields[i].name, expected[i].name) << "at " << i;
        // Variants are equal only if both the pointer type and the pointer agree, so adCount
        // paired with &G::adCount1 fails although both are fields of the record.
        EXPECT_TRUE(fields[i].member == expected[i].member) << expected[i].name;
    }
}

} // namespace
} // namespace pk
