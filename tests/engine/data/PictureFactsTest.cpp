/*
 * Checks that PictureFacts tells whether a picture exists and how large it is, both under
 * concurrent use and after the files change on disk. One test compares it with an AssetCatalogue
 * over the same folder, one rewrites a picture between questions, and one goes through
 * SceneLoader::load to see the sizes arrive in sprites. Threads collect results in vectors of
 * their own, and the main thread judges them after joining.
 */
#include "LoaderFixture.h"

#include "engine/data/SceneLoader.h"
#include "engine/data/loader/PictureFacts.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

namespace pk {
namespace {

using loader::PictureFacts;
using test::ScratchData;

// A mix of answers: wide.svg has a size, plain.svg exists without one, and none.svg is not
// written, so found and not-found answers are asked for side by side.
const char* const kPictures[] = {"art/box.svg", "art/wide.svg", "art/plain.svg", "art/none.svg"};

void writePictures(const ScratchData& data) {
    data.write("art/wide.svg", R"(<svg width="250" height="100"/>)");
    data.write("art/plain.svg", "<svg/>");
}

// Loads building scenes side by side share one PictureFacts: each must get what
// the files say, as a catalogue of its own would.
TEST(PictureFacts, ThreadsAskingAtOnceGetWhatTheFilesSay) {
    ScratchData data;
    writePictures(data);
    AssetCatalogue fresh(data.dir());
    PictureFacts facts(data.dir());
    // Sized before any thread starts, so each thread's reference to its own element stays valid
    // and needs no lock.
    std::vector<std::vector<std::string>> wrong(4);
    std::vector<std::thread> threads;
    for (auto& out : wrong)
        threads.emplace_back([&] {
            for (int round = 0; round < 50; ++round)
                for (const char* image : kPictures) {
                    if (facts.exists(image) != fresh.exists(image))
                        out.push_back(std::string(image) + " exists");
                    auto size = facts.worldSize(image), want = fresh.readWorldSize(image);
                    // Both optionals must agree on being empty before either is dereferenced; when
                    // both are empty, the second half is skipped.
                    if (size.has_value() != want.has_value() ||
                        (size && (size->x != want->x || size->y != want->y)))
                        out.push_back(std::string(image) + " size");
                }
        });
    for (auto& t : threads)
        t.join();
    for (const auto& out : wrong)
        EXPECT_THAT(out, ::testing::IsEmpty());
}

// A load that failed for a missing picture, or one that says no size, must see
// it put right on disk at the next load of the same run.
TEST(PictureFacts, WhatWasWrongIsLookedAtAgain) {
    ScratchData data;
    PictureFacts facts(data.dir());
    EXPECT_FALSE(facts.exists("art/late.svg"));
    EXPECT_FALSE(facts.worldSize("art/late.svg"));
    data.write("art/late.svg", "<svg/>");
    EXPECT_TRUE(facts.exists("art/late.svg"));
    EXPECT_FALSE(facts.worldSize("art/late.svg"));
    // At 100 picture units to one world unit, 300 x 200 must come out as 3 x 2.
    data.write("art/late.svg", R"(<svg width="300" height="200"/>)");
    ASSERT_TRUE(facts.worldSize("art/late.svg"));
    EXPECT_FLOAT_EQ(facts.worldSize("art/late.svg")->x, 3.0f);
    EXPECT_FLOAT_EQ(facts.worldSize("art/late.svg")->y, 2.0f);
}

// The start-up check builds several scenes at once through one const loader.
TEST(PictureFacts, ScenesBuiltSideBySideThroughOneLoaderMatchAFreshLoad) {
    ScratchData data;
    writePictures(data);
    data.write("scenes/S.json", R"({"name": "S", "objects": [
        {"name": "a", "sprite": {"image": "art/box.svg"}},
        {"name": "b", "sprite": {"image": "art/wide.svg"}},
        {"name": "c", "sprite": {"image": "art/wide.svg", "size": [1, 2]}}]})");
    const SceneLoader shared(data.dir(), ScriptRegistry::shared());
    std::vector<std::vector<Vec2>> sizes(4);
    std::vector<std::thread> threads;
    for (auto& out : sizes)
        threads.emplace_back([&] {
            for (int round = 0; round < 10; ++round) {
                Clock clock;
                auto scene = shared.load("S", clock);
                for (const char* name : {"a", "b", "c"})
                    out.push_back(scene->findAll(name).front()->sprite->size);
            }
        });
    for (auto& t : threads)
        t.join();
    // For a, b and c in turn: box.svg by its own size, wide.svg as 250 / 100 by 100 / 100, and c
    // by its explicit size instead of the picture's. Ten rounds of three names give the 30
    // entries, hence i % 3.
    const std::vector<Vec2> want = {{1, 0.5f}, {2.5f, 1}, {1, 2}};
    for (const auto& out : sizes) {
        ASSERT_EQ(out.size(), 30u);
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_FLOAT_EQ(out[i].x, want[i % 3].x);
            EXPECT_FLOAT_EQ(out[i].y, want[i % 3].y);
        }
    }
}

} // namespace
} // namespace pk
