// What the renderer makes again and what it reuses: a picture turning by less
// than a step, a text turning, a frame drawn twice, a picture fading, a
// picture waiting off the screen.

#include "RenderFixture.h"

#include "engine/scene/Scene.h"

namespace pk {
namespace {

class Reuse : public test::RenderFixture {
protected:
    int made() const { return renderer->effects().made(); }
};

TEST_F(Reuse, ASlowTurnReusesItsResampledPictureUntilTheAngleMovesAStep) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    SceneObject& arm = picture("arm", halves, {0, 0, 0}, {2, 1});
    arm.sprite->pivot = {0, 0.5f}; // a shoulder, as a waving arm has
    arm.setLocalEuler({0, 0, 20});
    draw();
    int first = made();
    EXPECT_EQ(first, 1);
    for (int i = 1; i <= 4; ++i) { // 0.05 degrees a frame: within one half-degree step
        arm.setLocalEuler({0, 0, 20 + 0.05f * static_cast<float>(i)});
        draw();
    }
    EXPECT_EQ(made(), first);
    arm.setLocalEuler({0, 0, 25});
    draw();
    EXPECT_EQ(made(), first + 1);
    arm.setLocalEuler({0, 0, 20});
    draw();
    EXPECT_EQ(made(), first + 1) << "back at the first angle: its result is still there";
    // The shoulder stays where it is: the pixel just beyond it, along the arm, is red.
    EXPECT_TRUE(test::near(at({0.15f, 0.06f}), test::kRed)) << test::describe(at({0.15f, 0.06f}));
}

TEST_F(Reuse, ATurnedTextIsTurnedOnceForAStillAngle) {
    SceneObject& label = scene().create("label");
    label.textMesh = TextMesh{};
    label.textMesh->text = "Pizza";
    label.textMesh->size = 0.6f; // 15 px: not on a rounding edge
    label.setLocalEuler({0, 0, 10});
    draw();
    int first = made();
    label.setLocalEuler({0, 0, 10.1f});
    draw();
    EXPECT_EQ(made(), first);
}

TEST_F(Reuse, AFrameDrawnAgainMakesNothingNew) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    picture("plain", halves, {-3, 0, 0});
    SceneObject& turned = picture("turned", halves, {0, 0, 0});
    turned.setLocalEuler({0, 0, 33});
    SceneObject& tinted = picture("tinted", halves, {3, 0, 0});
    tinted.sprite->color = {1, 0.5f, 0.5f, 0.8f};
    draw();
    int rasters = renderer->art().rasterisations(), effects = made();
    for (int i = 0; i < 5; ++i)
        draw();
    EXPECT_EQ(renderer->art().rasterisations(), rasters);
    EXPECT_EQ(made(), effects);
}

// A fade passes through a new alpha every frame: the quad's alpha shows it, so
// no texture is made for each step, whatever else the picture is baked with.
TEST_F(Reuse, AFadeMakesNoTextureForEachAlpha) {
    struct Case {
        const char* name;
        Color color;
        float turn;
        int bakedOnce; ///< effect textures the first frame makes
    };
    const Case cases[] = {
        {"plain", {1, 1, 1, 1}, 0, 0},
        {"tinted", {1, 0.5f, 0.5f, 1}, 0, 1},
        {"turned", {1, 1, 1, 1}, 33, 1},
    };
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& o = picture(c.name, halves, {0, 0, 0});
        o.setLocalEuler({0, 0, c.turn});
        o.sprite->color = c.color;
        int before = made();
        draw();
        EXPECT_EQ(made(), before + c.bakedOnce);
        for (int i = 1; i <= 20; ++i) {
            o.sprite->color.a = 1 - 0.05f * static_cast<float>(i);
            draw();
        }
        EXPECT_EQ(made(), before + c.bakedOnce);
        o.setActive(false);
    }
}

TEST_F(Reuse, AFadedPictureShowsThroughAsTheBakedOneDid) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    SceneObject& plain = picture("plain", halves, {-3, 0, 0});
    plain.sprite->color = {1, 1, 1, 0.5f};
    SceneObject& tinted = picture("tinted", halves, {3, 0, 0});
    tinted.sprite->color = {1, 0.5f, 0.5f, 0.5f};
    draw();
    // Half of the red half over the white ground.
    EXPECT_TRUE(test::near(at({-3.5f, 0}), {1, 0.5f, 0.5f, 1})) << test::describe(at({-3.5f, 0}));
    // The blue half tinted to half its blue, then half of that over white.
    EXPECT_TRUE(test::near(at({3.5f, 0}), {0.5f, 0.5f, 0.75f, 1})) << test::describe(at({3.5f, 0}));
}

// The canvas is 12.8 units wide: at x 10 a picture is off it. Whether its
// raster was made ahead (a window's first scene) or prepared for a new scene,
// nothing is made for it until it comes on, and then only its texture.
TEST_F(Reuse, APictureOffTheScreenGetsItsTextureWhenItComesOn) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    std::string white = art.write("white.svg", test::kWhiteSvg);
    for (bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "rasterised ahead" : "prepared for the scene");
        SceneObject& shown = picture("shown", white, {-2, 0, 0});
        SceneObject& waiting = picture("waiting", halves, {10, 0, 0});
        waiting.setLocalEuler({0, 0, 30}); // turned: an effect would be baked for it
        SoftwareCanvas fresh(kWidth, kHeight);
        Renderer r(fresh.renderer(), options());
        if (ahead) r.adopt(Renderer::rasteriseAhead(scene(), kWidth, kHeight, options()));
        r.draw(scene());
        EXPECT_EQ(r.art().rasterisations(), 2);
        EXPECT_EQ(r.art().textures(), 1) << "only the picture on the screen";
        EXPECT_EQ(r.effects().made(), 0);
        waiting.setLocalPosition({2, 0, 0});
        r.draw(scene());
        EXPECT_EQ(r.art().rasterisations(), 2) << "its raster was waiting";
        EXPECT_EQ(r.art().textures(), 2);
        EXPECT_EQ(r.effects().made(), 1);
        // Half a unit into its blue half, along the turned picture.
        EXPECT_TRUE(test::near(fresh.pixel(kWidth / 2 + 61, kHeight / 2 - 6), test::kBlue));
        shown.setActive(false);
        waiting.setActive(false);
    }
}

// A picture that waits off the screen for longer than an unused raster is
// kept (the station while the camera is in the room) is still there when it
// comes on: nothing is rasterised on the frame the camera arrives.
TEST_F(Reuse, APictureWaitingOffTheScreenStaysReady) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    picture("shown", halves, {-2, 0, 0});
    SceneObject& waiting = picture("waiting", halves, {10, 0, 0}, {3, 3});
    draw();
    int rasters = renderer->art().rasterisations();
    for (int i = 0; i < 2400; ++i) // more than half a minute of frames
        draw();
    waiting.setLocalPosition({2, 0, 0});
    draw();
    EXPECT_EQ(renderer->art().rasterisations(), rasters);
}

} // namespace
} // namespace pk
