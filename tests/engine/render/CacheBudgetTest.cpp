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
    static constexpr std::size_t kBudget = 6u << 20;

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
        // Waits beyond the screen's edge, sliding in (see play): its raster is
        // made with the scene's, its texture only once it shows.
        picture("card", pictures[(first + 4) % 8], {40, 0, 0}, {1.5f, 1.5f});
        SceneObject& label = scene().create("label");
        label.setLocalPosition({0, 2.5f, 0});
        label.textMesh = TextMesh{};
        label.textMesh->text = name;
    }

    /// A background whose edges are carried on into the margin of a screen
    /// of another shape (the renderer's edge lines).
    void addBackground() {
        picture("back", pictures[7], {0, 0, -1}, {3.2f, 1.8f});
        scene().margin.extend = {"back"};
    }

    /// Draws `frames` frames into a target of `w` x `h`, the pictures pulsing
    /// (a new raster size nearly every frame), checking after each that what
    /// the caches hold, textures and kept pixels as SDL made them, is what
    /// the budget counts and within it.
    void play(int w, int h, int frames) {
        TexturePtr target(SDL_CreateTexture(canvas.renderer(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, w, h));
        ASSERT_TRUE(target);
        ASSERT_EQ(SDL_SetRenderTarget(canvas.renderer(), target.get()), 0);
        for (int f = 0; f < frames; ++f) {
            float s = 1 + 0.015f * static_cast<float>(f);
            for (int i = 0; i < 4; ++i)
                scene().find("pic" + std::to_string(i)).setLocalScale({s, s, 1});
            if (f == 3) scene().find("card").setLocalPosition({0, -2, 0});
            draw();
            EXPECT_EQ(renderer->cachedBytes(), renderer->budget().used())
                << w << "x" << h << " frame " << f;
            EXPECT_LE(renderer->cachedBytes(), kBudget) << w << "x" << h << " frame " << f;
        }
        SDL_SetRenderTarget(canvas.renderer(), nullptr);
    }

    std::vector<std::string> pictures;
};

TEST_F(Budgeted, TheCachesNeverHoldMoreThanTheBudgetOverScenesAndSizes) {
    // 16:9, 4:3 and a long phone: the last two carry the background's edges
    // into their margins.
    struct Step {
        const char* scene;
        int first, w, h;
    } steps[] = {{"Menu", 0, 320, 180},    {"Menu", 0, 1280, 720},   {"Kitchen", 2, 1280, 720},
                 {"Kitchen", 2, 640, 360}, {"Kitchen", 2, 800, 600}, {"Map", 4, 1920, 1080},
                 {"Map", 4, 1024, 768},    {"Menu", 6, 800, 450},    {"Menu", 6, 1560, 720},
                 {"Map", 1, 1280, 720},    {"Map", 1, 2340, 1080}};
    std::string last;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.scene) + " at " + std::to_string(s.w) + "x" +
                     std::to_string(s.h));
        if (s.scene != last) {
            newScene(s.scene, s.first);
            addBackground();
        }
        last = s.scene;
        play(s.w, s.h, 30);
    }
    EXPECT_LE(renderer->budget().peak(), kBudget);
    EXPECT_GT(renderer->budget().peak(), kBudget * 9 / 10) << "the budget was put to work";
    EXPECT_GT(renderer->art().rasterisations(), 100);
    EXPECT_GT(renderer->effects().made(), 10) << "effects were made and dropped too";
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(Budgeted, AZoomsEdgeLinesAreBoundedAndCounted) {
    newScene("Kitchen", 0);
    addBackground();
    SceneObject& back = scene().find("back");
    // The background grows a little every frame, as under a zooming camera:
    // new edge lines every frame, each counted, the old ones let go.
    TexturePtr target(SDL_CreateTexture(canvas.renderer(), SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, 800, 600));
    ASSERT_TRUE(target);
    ASSERT_EQ(SDL_SetRenderTarget(canvas.renderer(), target.get()), 0);
    for (int f = 0; f < 200; ++f) {
        float s = 1 + 0.004f * static_cast<float>(f);
        back.setLocalScale({s, s, 1});
        draw();
        ASSERT_EQ(renderer->cachedBytes(), renderer->budget().used()) << "frame " << f;
        ASSERT_LE(renderer->cachedBytes(), kBudget) << "frame " << f;
    }
    SDL_SetRenderTarget(canvas.renderer(), nullptr);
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

// --- What a frame draws stays until it ends ---

class TightBudget : public test::RenderFixture {
protected:
    /// Less than any one of the pictures below needs.
    static constexpr std::size_t kTight = 16u << 10;

    TightBudget() {
        for (int i = 0; i < 4; ++i)
            pictures.push_back(art.write("big" + std::to_string(i) + ".svg",
                                         i % 2 ? test::kHalvesSvg : test::kTopBottomSvg));
    }

    /// Four pictures `side` units across (one dissolving: an
    /// effect result), a label and a background carried into the margin.
    void fill(const std::string& name, int first, float side) {
        engine.setScene(std::make_unique<Scene>(name, engine.clock()));
        picture("back", pictures[static_cast<std::size_t>(first)], {0, 0, -1}, {12.8f, 7.2f});
        scene().margin.extend = {"back"};
        for (int i = 0; i < 4; ++i) {
            SceneObject& o = picture("pic" + std::to_string(i),
                                     pictures[static_cast<std::size_t>(first + i) % 4],
                                     {-4.8f + 3.2f * static_cast<float>(i), 0, 0}, {side, side});
            if (i == 3) o.sprite->dissolve = 0.5f;
        }
        SceneObject& label = scene().create("label");
        label.setLocalPosition({0, 2.8f, 0});
        label.textMesh = TextMesh{};
        label.textMesh->text = name;
    }

    std::vector<Color> pixels() const {
        std::vector<Color> out;
        for (int y = 0; y < canvas.height(); y += 3)
            for (int x = 0; x < canvas.width(); x += 3)
                out.push_back(canvas.pixel(x, y));
        return out;
    }

    std::vector<std::string> pictures;
};

TEST_F(TightBudget, AFrameThatNeedsMoreThanTheBudgetIsDrawnWholeAndLetsGoAfter) {
    // The budget goes over within the frame rather than dropping a texture
    // the frame has drawn (or is about to): the frame comes out as with
    // room to spare, and the next scene's first frame lets the old one go.
    fill("Menu", 0, 3);
    canvas.resize(400, 300); // 4:3: the background's edges in the margin
    draw();
    std::vector<Color> roomy = pixels();

    RenderOptions o = options();
    o.cacheBytes = kTight;
    renderer = std::make_unique<Renderer>(canvas.renderer(), o);
    draw();
    EXPECT_GT(renderer->budget().used(), kTight) << "the frame was kept whole";
    EXPECT_EQ(renderer->cachedBytes(), renderer->budget().used());
    std::vector<Color> tight = pixels();
    ASSERT_EQ(tight.size(), roomy.size());
    int differ = 0;
    for (std::size_t i = 0; i < tight.size(); ++i)
        differ += test::near(tight[i], roomy[i], 0.02f) ? 0 : 1;
    EXPECT_EQ(differ, 0) << "pixels that came out otherwise with the tight budget";

    std::size_t menu = renderer->budget().used();
    fill("Kitchen", 2, 2); // smaller pictures: none of the menu's rasters fits
    draw();
    draw();
    EXPECT_EQ(renderer->cachedBytes(), renderer->budget().used());
    EXPECT_LT(renderer->budget().used(), menu) << "the menu's textures are gone";
    EXPECT_EQ(logs.errors, 0);
}

} // namespace
} // namespace pk
