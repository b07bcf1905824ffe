#include "RenderFixture.h"

#include "engine/render/BudgetedMap.h"
#include "engine/scene/Scene.h"

#include <string>

namespace pk {
namespace {

// --- The budget itself ---

struct Blob {
    int id = 0;
};

TEST(CacheBudget, TheLeastRecentlyUsedEntryOfAnyCacheGoesFirst) {
    CacheBudget budget(300);
    BudgetedMap<Blob> rasters(budget), texts(budget);
    rasters.insert("a", {1}, 100);
    budget.endFrame(false);
    texts.insert("b", {2}, 100);
    budget.endFrame(false);
    rasters.insert("c", {3}, 100);
    budget.endFrame(false);
    ASSERT_TRUE(rasters.find("a")); // a is now newer than b
    texts.insert("d", {4}, 100);    // over: b, the oldest, goes
    EXPECT_FALSE(texts.contains("b"));
    EXPECT_TRUE(rasters.contains("a"));
    EXPECT_TRUE(rasters.contains("c"));
    EXPECT_EQ(budget.used(), 300u);
}

TEST(CacheBudget, WhatTheFrameHasDrawnStaysUntilItEnds) {
    CacheBudget budget(250);
    BudgetedMap<Blob> cache(budget);
    Blob& first = cache.insert("a", {1}, 100);
    cache.insert("b", {2}, 100);
    cache.insert("c", {3}, 100); // over, but all three are this frame's
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(cache.size(), 3u);
    budget.endFrame(false);
    cache.insert("d", {4}, 10); // the next frame makes room again
    EXPECT_LE(budget.used(), budget.limit());
    EXPECT_TRUE(cache.contains("d"));
}

TEST(CacheBudget, ANewSceneOrSizeKeepsOnlyWhatItsFirstFrameDrew) {
    CacheBudget budget(1000);
    BudgetedMap<Blob> cache(budget);
    cache.insert("old", {1}, 100);
    cache.insert("shared", {2}, 100);
    budget.endFrame(false);
    ASSERT_TRUE(cache.find("shared"));
    cache.insert("new", {3}, 100);
    budget.endFrame(true);
    EXPECT_FALSE(cache.contains("old"));
    EXPECT_TRUE(cache.contains("shared"));
    EXPECT_TRUE(cache.contains("new"));
    EXPECT_EQ(budget.used(), 200u);
}

// --- The renderer's caches under one budget ---

class Budgeted : public test::RenderFixture {
protected:
    static constexpr std::size_t kBudget = 3u << 20;

    Budgeted() {
        RenderOptions o = options();
        o.cacheBytes = kBudget;
        renderer = std::make_unique<Renderer>(canvas.renderer(), o);
        for (int i = 0; i < 8; ++i) {
            std::string colour = "#" + std::to_string(100000 + i * 11111);
            pictures.push_back(
                art.write("p" + std::to_string(i) + ".svg",
                          R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                          R"(<circle cx="50" cy="50" r="40" fill=")" +
                              colour + R"("/></svg>)"));
        }
    }

    /// A fresh scene of four pictures (one turned, one tinted, one dissolving)
    /// and a label, starting at picture `first`.
    void newScene(const std::string& name, int first) {
        engine.setScene(std::make_unique<Scene>(name, engine.clock()));
        for (int i = 0; i < 4; ++i) {
            SceneObject& o = picture("pic" + std::to_string(i), pictures[(first + i) % 8],
                                     {-4.5f + 3 * static_cast<float>(i), 0, 0}, {1.2f, 1.2f});
            if (i == 1) o.setLocalEuler({0, 0, 30});
            if (i == 2) o.sprite->color = {1, 0.5f, 0.5f, 1};
            if (i == 3) o.sprite->dissolve = 0.4f;
        }
        SceneObject& label = scene().create("label");
        label.setLocalPosition({0, 2.5f, 0});
        label.textMesh = TextMesh{};
        label.textMesh->text = name;
    }

    /// Draws `frames` frames into a target of `w` x `h`, the pictures pulsing
    /// (a new raster size nearly every frame), checking the budget after each.
    void play(int w, int h, int frames) {
        TexturePtr target(SDL_CreateTexture(canvas.renderer(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, w, h));
        ASSERT_TRUE(target);
        ASSERT_EQ(SDL_SetRenderTarget(canvas.renderer(), target.get()), 0);
        for (int f = 0; f < frames; ++f) {
            float s = 1 + 0.015f * static_cast<float>(f);
            for (int i = 0; i < 4; ++i)
                scene().find("pic" + std::to_string(i)).setLocalScale({s, s, 1});
            draw();
            EXPECT_LE(renderer->budget().used(), kBudget) << w << "x" << h << " frame " << f;
        }
        SDL_SetRenderTarget(canvas.renderer(), nullptr);
    }

    std::vector<std::string> pictures;
};

TEST_F(Budgeted, TheCachesNeverHoldMoreThanTheBudgetOverScenesAndSizes) {
    struct Step {
        const char* scene;
        int first, w, h;
    } steps[] = {{"Menu", 0, 320, 180},    {"Menu", 0, 1280, 720}, {"Kitchen", 2, 1280, 720},
                 {"Kitchen", 2, 640, 360}, {"Map", 4, 1920, 1080}, {"Menu", 6, 800, 450},
                 {"Map", 1, 1280, 720}};
    std::string last;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.scene);
        if (s.scene != last) newScene(s.scene, s.first);
        last = s.scene;
        play(s.w, s.h, 30);
    }
    EXPECT_LE(renderer->budget().peak(), kBudget);
    EXPECT_GT(renderer->art().rasterisations(), 100) << "the budget was put to work";
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(Budgeted, ASceneChangeLetsGoOfTheOldScenesPictures) {
    newScene("Menu", 0);
    play(640, 360, 1);
    std::size_t menu = renderer->art().size();
    newScene("Kitchen", 4); // no picture in common
    play(640, 360, 1);
    EXPECT_EQ(renderer->art().size(), menu) << "only the kitchen's rasters are left";
}

TEST_F(Budgeted, AResizeRedrawsOnlyThePicturesWhoseSizeChanged) {
    newScene("Menu", 0);
    scene().find("label").setActive(false);
    play(1280, 720, 1);
    int before = renderer->art().rasterisations();
    play(1281, 720, 1); // every picture within its raster step
    EXPECT_EQ(renderer->art().rasterisations(), before);
    play(640, 360, 1); // half the size: every picture (and copy for effects) again
    EXPECT_EQ(renderer->art().rasterisations(), 2 * before);
}

} // namespace
} // namespace pk
