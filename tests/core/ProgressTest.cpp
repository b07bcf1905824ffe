/*
 * Runs the keyed progress functions against a store on a real file in the temp directory, which
 * the fixture opens, hands to the engine and deletes again afterwards.
 */
#include "core/Progress.h"
#include "../engine/Fixture.h"
#include "engine/store/ProgressStore.h"

#include <unistd.h>

#include <filesystem>

namespace pk {
namespace {

namespace fs = std::filesystem;

class ProgressKeys : public test::EngineFixture {
protected:
    // The process id and the test's name go into the file name, so tests running side by side do
    // not share a file.
    ProgressKeys()
        : path(fs::temp_directory_path() /
               ("pk-progress-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db")) {
        fs::remove(path);
        engine.setStore(std::make_unique<ProgressStore>(ProgressStore::open(path.string())));
    }
    ~ProgressKeys() override {
        engine.setStore(nullptr);
        fs::remove(path);
    }
    fs::path path;
};

TEST_F(ProgressKeys, FirstStartCreatesTheDefaultsAndASecondStartKeepsWhatIsStored) {
    using namespace progress;
    ProgressStore& store = engine.store();
    EXPECT_EQ(get(store, TotalCoins), 0); // never written: reads as 0, not as its default
    for (const Key* k : {&TotalCoins, &LevelCompletedNo, &HintShown})
        createIfMissing(store, *k);
    EXPECT_EQ(get(store, TotalCoins), 10);
    EXPECT_EQ(get(store, LevelCompletedNo), 0);
    EXPECT_TRUE(has(store, HintShown));
    EXPECT_FALSE(has(store, IsRated));

    set(store, TotalCoins, 55);
    set(store, LevelCompletedNo, 5);
    // The second pass must leave stored values alone: TotalCoins has the default 10 but has to
    // stay 55.
    for (const Key* k : {&TotalCoins, &LevelCompletedNo, &HintShown})
        createIfMissing(store, *k);
    EXPECT_EQ(get(store, TotalCoins), 55);
    EXPECT_EQ(get(store, LevelCompletedNo), 5);
}

TEST_F(ProgressKeys, AWriteIsInTheFileWhenItReturns) {
    progress::set(engine.store(), progress::LevelCompletedNo, 2);
    // The first store is still open, so the 2 read here has to have come through the file.
    ProgressStore other = ProgressStore::open(path.string());
    EXPECT_EQ(other.get("LevelCompletedNo"), 2);
}

} // namespace
} // namespace pk
