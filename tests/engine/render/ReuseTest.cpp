// What the renderer makes again and what it reuses: a picture turning by less
// than a step, a text turning, a frame drawn twice.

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

} // namespace
} // namespace pk
