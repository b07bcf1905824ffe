// Showing only what was drawn: a frame where one small sprite moves shows only
// its area of the window, a still frame shows nothing, and a window that
// cannot show a part of itself is shown whole. Last, a part shown through
// SDL's own software renderer on a window (the dummy video driver).

#include "RenderFixture.h"

#include "engine/render/DrawList.h"
#include "engine/render/Presenter.h"
#include "engine/scene/Scene.h"

namespace pk {
namespace {

class Present : public test::RenderFixture {
protected:
    Present()
        : presenter([this] { ++wholes; },
                    [this](const std::vector<SDL_Rect>& rects) {
                        shown.push_back(rects);
                        return windowTakesRects;
                    }) {
        RenderOptions o = options();
        o.redrawChangesOnly = true;
        renderer = std::make_unique<Renderer>(canvas.renderer(), o);
        rect("room", test::kBlue, {0, 0, 0}, {12.8f, 7.2f});
        ball = &rect("ball", test::kGreen, {-3, 1, 0}, {0.4f, 0.4f});
    }

    void frame() {
        renderer->drawChanges(scene(), collectDrawList(scene()));
        presenter.present(renderer->drawnAreas(), renderer->drewWhole());
    }

    Presenter presenter;
    int wholes = 0;
    std::vector<std::vector<SDL_Rect>> shown;
    bool windowTakesRects = true;
    SceneObject* ball = nullptr;
};

long long areaOf(const std::vector<SDL_Rect>& rects) {
    long long n = 0;
    for (const SDL_Rect& r : rects)
        n += 1LL * r.w * r.h;
    return n;
}

TEST_F(Present, OneSmallSpriteMovingShowsOnlyItsAreaAndAStillFrameNothing) {
    frame();
    EXPECT_EQ(wholes, 1) << "the first frame is shown whole";
    EXPECT_TRUE(shown.empty());
    frame();
    EXPECT_EQ(wholes, 1) << "a still frame shows nothing";
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(presenter.shownWhole());
    EXPECT_TRUE(presenter.shownRects().empty());

    ball->setLocalPosition({-2.8f, 1.1f, 0}); // 10 x 10 px, 5 px to the right
    frame();
    EXPECT_EQ(wholes, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_GT(areaOf(shown[0]), 0);
    EXPECT_LE(areaOf(shown[0]), 17 * 15) << "its old and new boxes, a pixel spare";
    for (const SDL_Rect& r : shown[0]) {
        EXPECT_GE(r.x, 79); // the ball is at x 80..90 and then 85..95
        EXPECT_LE(r.x + r.w, 96);
    }
    frame();
    EXPECT_EQ(shown.size(), 1u) << "still again";
}

TEST_F(Present, AWindowThatCannotShowAPartIsShownWhole) {
    frame();
    windowTakesRects = false; // its surface went with a resize, say
    ball->setLocalPosition({-2.8f, 1, 0});
    frame();
    EXPECT_EQ(shown.size(), 1u) << "tried first";
    EXPECT_EQ(wholes, 2);
    EXPECT_TRUE(presenter.shownWhole());
}

// The window's own surface, as the game's window draws into it with SDL's
// software renderer: a part of it is shown by itself.
TEST(PresentWindow, SdlShowsAPartOfASoftwareWindowByItself) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("present", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* target = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    EXPECT_TRUE(drawsIntoWindowSurface(target));
    Presenter presenter = Presenter::forWindow(window, target);

    SDL_SetRenderDrawColor(target, 200, 10, 10, 255);
    SDL_RenderClear(target);
    presenter.present({{0, 0, 64, 48}}, true);
    EXPECT_TRUE(presenter.shownWhole());
    SDL_Rect dot{5, 5, 4, 4};
    SDL_RenderFillRect(target, &dot);
    presenter.present({{5, 5, 9, 9}}, false);
    EXPECT_FALSE(presenter.shownWhole()) << SDL_GetError();
    ASSERT_EQ(presenter.shownRects().size(), 1u);
    EXPECT_EQ(presenter.shownRects()[0].w, 4);

    SDL_DestroyRenderer(target);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
} // namespace pk
