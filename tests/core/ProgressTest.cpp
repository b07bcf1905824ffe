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
    EXPECT_EQ(get(TotalCoins), 0); // never written: reads as 0, not as its default
    for (const Key* k : {&TotalCoins, &LevelCompletedNo, &HintShown})
        createIfMissing(*k);
    EXPECT_EQ(get(TotalCoins), 10);
    EXPECT_EQ(get(LevelCompletedNo), 0);
    EXPECT_TRUE(has(HintShown));
    EXPECT_FALSE(has(IsRated));

    set(TotalCoins, 55);
    set(LevelCompletedNo, 5);
    for (const Key* k : {&TotalCoins, &LevelCompletedNo, &HintShown})
        createIfMissing(*k);
    EXPECT_EQ(get(TotalCoins), 55);
    EXPECT_EQ(get(LevelCompletedNo), 5);
}

TEST_F(ProgressKeys, AWriteIsInTheFileWhenItReturns) {
    progress::set(progress::LevelCompletedNo, 2);
    ProgressStore other = ProgressStore::open(path.string());
    EXPECT_EQ(other.get("LevelCompletedNo"), 2);
}

} // namespace
} // namespace pk
