// Drawing only what changed: after a change, the frame redraws only the old
// and new boxes of what changed, a still frame draws nothing, and what the
// target shows is always what drawing the frame whole would show.

#include "RenderFixture.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

#include <functional>

namespace pk {
namespace {

// Two renderers draw one scene: the inherited one redraws only changes on the inherited canvas,
// the other draws each frame whole on a canvas of its own. A test changes the scene, draws, and
// compares the two canvases, so a box left out or drawn in the wrong order shows as differing
// pixels.
class Redraw : public test::RenderFixture {
protected:
    Redraw() : whole(kWidth, kHeight) {
        RenderOptions o = options();
        o.redrawChangesOnly = true;
        renderer = std::make_unique<Renderer>(canvas.renderer(), o);
        fresh = std::make_unique<Renderer>(whole.renderer(), options());
        std::string halves = art.write("halves.svg", test::kHalvesSvg);
        // At 25 px a unit this is 320 x 180 px and lies under the other objects, so redrawing any
        // of their areas has to bring back the room too.
        picture("room", halves, {0, 0, 0}, {12.8f, 7.2f});
        small = &rect("ball", test::kGreen, {-3, 1, 0}, {0.4f, 0.4f});
        tinted = &picture("tinted", halves, {2, -1, 0}, {1, 1});
        tinted->sprite->color = {1, 0.5f, 0.5f, 0.7f};
        SceneObject& turned = picture("turned", halves, {3, 1, 0}, {1.5f, 1});
        turned.setLocalEuler({0, 0, 30});
        label = &scene().create("label");
        label->textMesh = TextMesh{};
        label->textMesh->text = "Pizza";
        label->textMesh->size = 0.6f;
        label->setLocalPosition({-2, -2, 0});
        SceneObject& button = rect("button", test::kBlue, {5, 3, 0}, {1, 1});
        button.ui = true;
    }

    // An overlap would be counted twice, so the sum is the covered area only as long as the areas
    // are apart.
    long long drawnPixels() const {
        long long n = 0;
        for (const PixelRect& a : renderer->drawnAreas())
            n += a.area();
        return n;
    }

    // The canvas against the same frame drawn whole by a renderer of its own.
    void expectSameAsWhole(const char* what) {
        fresh->draw(scene());
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Color a = canvas.pixel(x, y), b = whole.pixel(x, y);
                // Exact, with no tolerance: clipping to an area may not shift or blend a single
                // pixel differently. Alpha is not compared.
                if (a.r != b.r || a.g != b.g || a.b != b.b) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << what << ": pixels unlike the frame drawn whole";
    }

    // Declared before the renderer that draws on it, so it is destroyed after it.
    SoftwareCanvas whole;
    std::unique_ptr<Renderer> fresh;
    SceneObject* small = nullptr;
    SceneObject* tinted = nullptr;
    SceneObject* label = nullptr;
};

TEST_F(Redraw, AStillFrameDrawsNothing) {
    draw();
    EXPECT_EQ(drawnPixels(), kWidth * kHeight) << "the first frame is drawn whole";
    draw();
    EXPECT_EQ(drawnPixels(), 0);
    EXPECT_EQ(renderer->drawCalls(), 0);
    expectSameAsWhole("still");
}

TEST_F(Redraw, ASmallSpriteMovingDrawsOnlyItsArea) {
    draw();
    small->setLocalPosition({-2.8f, 1.1f, 0}); // 10 x 10 px, 5 px to the right
    draw();
    // Its old and new boxes (15 x 12 px), a pixel spare around each.
    EXPECT_GT(drawnPixels(), 0);
    // The box grows by 5 px across and 2.5 px up, to 15 x 12.5; with a pixel on each side and
    // rounding up that is 17 x 15, or 255 px.
    EXPECT_LE(drawnPixels(), 17 * 15);
    EXPECT_EQ(renderer->drawCalls(), 2) << "the room under it, and the ball";
    expectSameAsWhole("moved");
}

TEST_F(Redraw, EveryKindOfChangeShowsAsDrawnWhole) {
    // The cases build on each other: each starts from the scene the one before left, so their
    // order matters.
    struct Case {
        const char* name;
        std::function<void()> change;
        bool whole; ///< the whole target is drawn again
    } cases[] = {
        {"a sprite goes", [&] { small->setActive(false); }, false},
        {"and comes back", [&] { small->setActive(true); }, false},
        {"a text changes", [&] { label->textMesh->text = "Pasta!"; }, false},
        {"a tint fades", [&] { tinted->sprite->color.a = 0.3f; }, false},
        {"the ball goes behind the tinted picture",
         [&] {
             // Puts the ball wholly inside the tinted picture, which is see-through by now. The
             // next case then changes only the order, with no box moving, so a comparison of boxes
             // alone would miss it.
             small->setLocalPosition({1.8f, -0.9f, 0});
             tinted->sprite->order = 2;
             small->sprite->order = 1;
         },
         false},
        {"and in front of it", [&] { small->sprite->order = 3; }, false},
        {"a new sprite",
         [&] {
             rect("new", test::kRed, {0, 2, 0}, {0.5f, 0.5f});
         },
         false},
        {"two far apart",
         [&] {
             small->setLocalPosition({-5, -3, 0});
             tinted->setLocalPosition({5, 2.5f, 0});
         },
         false},
        {"the camera moves",
         [&] {
             SceneObject& cam = scene().create("camera");
             cam.camera = Camera{};
             cam.setLocalPosition({0.5f, 0, 0});
         },
         true},
    };
    // The first frame is drawn whole whatever happens, so it has to be out of the way before the
    // first case expects a partial one.
    draw();
    for (const Case& c : cases) {
        c.change();
        draw();
        EXPECT_EQ(drawnPixels() == kWidth * kHeight, c.whole) << c.name << ": " << drawnPixels();
        expectSameAsWhole(c.name);
    }
}

TEST_F(Redraw, AnInvalidatedTargetIsDrawnWhole) {
    draw();
    renderer->invalidate();
    draw();
    EXPECT_EQ(drawnPixels(), kWidth * kHeight);
}

TEST_F(Redraw, AMoveTooSmallToSeeDrawsNothingUntilItAddsUp) {
    draw();
    // A tenth of a pixel a frame (25 px a unit), two pixels in all: drawn
    // again only as it gains half a pixel, and always as drawing it whole would.
    int drawn = 0;
    for (int i = 1; i <= 20; ++i) {
        // Worked out from the start each time, so rounding errors do not pile up: 0.004 units are
        // 0.1 px, and frame 20 stands at 2 px.
        small->setLocalPosition({-3 + 0.004f * static_cast<float>(i), 1, 0});
        if (renderer->drawChanges(scene(), collectDrawList(scene()))) ++drawn;
        EXPECT_LE(drawnPixels(), 17 * 15) << "frame " << i;
        expectSameAsWhole("crept");
    }
    // Two pixels in steps of half a pixel make four redraws; one more or less leaves room for
    // rounding.
    EXPECT_GE(drawn, 3);
    EXPECT_LE(drawn, 5);
}

TEST_F(Redraw, ATargetThatKeepsNoPixelsIsDrawnWholeOnlyWhenSomethingShowsOtherwise) {
    // A GPU's back buffer: what was drawn before is gone once presented.
    Renderer gpu(whole.renderer(), options());
    auto frame = [&] { return gpu.drawChanges(scene(), collectDrawList(scene())); };
    struct Case {
        const char* name;
        std::function<void()> change;
        bool drawn;
    } cases[] = {
        {"the first frame", [] {}, true},
        {"still", [] {}, false},
        {"a tenth of a pixel",
         [&] {
             small->setLocalPosition({-2.996f, 1, 0});
         },
         false},
        {"five pixels",
         [&] {
             // Counted from the last frame drawn, at -3, this is 5 px; the skipped tenth of a
             // pixel did not become the new starting point.
             small->setLocalPosition({-2.8f, 1, 0});
         },
         true},
        {"a text changes", [&] { label->textMesh->text = "Pasta!"; }, true},
        {"still again", [] {}, false},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(frame(), c.drawn) << c.name;
        EXPECT_EQ(gpu.drewWhole(), c.drawn) << c.name;
    }
}

TEST_F(Redraw, AJellyIsDrawnAtEveryStepOfItsWobbleAndNoMore) {
    tinted->sprite->jelly = true;
    draw();
    int drawn = 0;
    for (int i = 0; i < 60; ++i) { // a second at 60 frames a second
        frames(1);
        if (renderer->drawChanges(scene(), collectDrawList(scene()))) ++drawn;
    }
    // A second may begin in the middle of a step, so one redraw more or less is allowed.
    EXPECT_GE(drawn, static_cast<int>(JellyMesh::kStepsPerSecond) - 1);
    EXPECT_LE(drawn, static_cast<int>(JellyMesh::kStepsPerSecond) + 1);
    // The last frame may have been skipped, yet it must match one drawn now: the shape depends on
    // the step and not on the exact time.
    expectSameAsWhole("wobbled");
}

TEST(RedrawAreas, OverlappingOnesMergeAndTooManyJoinTheNearest) {
    struct Case {
        const char* name;
        // Left, top, right and bottom, not width and height: {3, 3, 4, 4} is one pixel, and {0, 0,
        // 0, 10} is empty.
        std::vector<PixelRect> in;
        std::size_t most;
        std::vector<PixelRect> out;
    } cases[] = {
        {"apart", {{0, 0, 10, 10}, {50, 50, 60, 60}}, 4, {{0, 0, 10, 10}, {50, 50, 60, 60}}},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 20, 20}}, 4, {{0, 0, 20, 20}}},
        {"empty ones go", {{0, 0, 0, 10}, {3, 3, 4, 4}}, 4, {{3, 3, 4, 4}}},
        {"the nearest two join",
         {{0, 0, 10, 10}, {12, 0, 22, 10}, {100, 100, 110, 110}},
         2,
         {{0, 0, 22, 10}, {100, 100, 110, 110}}},
        {"a join that overlaps another joins it too",
         {{0, 0, 10, 10}, {20, 0, 30, 10}, {12, 5, 18, 20}},
         2,
         {{0, 0, 30, 20}}},
    };
    // In the last case joining the first two adds 100 px that neither covers, while joining either
    // with the third adds 170. The pair becomes {0, 0, 30, 10}, which overlaps the third, so one
    // box is left although two were allowed. The order of the results is compared as well.
    for (const Case& c : cases)
        EXPECT_EQ(mergeRects(c.in, c.most), c.out) << c.name;
}

} // namespace
} // namespace pk
