// How the design area fits windows of every shape: evenly scaled and centred
// (expand) or stretched, anchored objects keeping their window corner, and the
// pointer, the hit test and the renderer agreeing on where things are.

#include "../Fixture.h"
#include "../render/RenderFixture.h"

#include "engine/input/CameraView.h"
#include "engine/input/HitTest.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareCanvas.h"

#include <cmath>

namespace pk {
namespace {

using test::EngineFixture;

struct Shape {
    const char* name;
    int width, height;
    Vec2 shown; ///< design units across and up under expand
};

// 16:9 itself, 4:3, 16:10, 19.5:9, an odd size and a tall phone held upright.
const Shape kShapes[] = {
    {"16:9", 1280, 720, {12.8f, 7.2f}},   {"4:3", 1024, 768, {12.8f, 9.6f}},
    {"16:10", 1280, 800, {12.8f, 8.0f}},  {"19.5:9", 2340, 1080, {15.6f, 7.2f}},
    {"odd", 1001, 333, {21.6432f, 7.2f}}, {"upright", 720, 1280, {12.8f, 22.7556f}},
};

TEST(Fit, ExpandShowsTheWholeDesignAreaUndistortedAndCentred) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        Viewport vp{s.width, s.height, Fit::Expand};
        Vec2 shown = vp.shownSize();
        EXPECT_NEAR(shown.x, s.shown.x, 1e-3);
        EXPECT_NEAR(shown.y, s.shown.y, 1e-3);
        // Evenly: a unit is as many pixels across as up (circles stay round).
        Viewport::Box b = vp.designBox();
        EXPECT_NEAR(b.width / Viewport::kDesignWidth, b.height / Viewport::kDesignHeight, 1e-3);
        // Centred, inside the window, touching two of its sides.
        EXPECT_NEAR(b.left * 2 + b.width, static_cast<float>(s.width), 1e-3);
        EXPECT_NEAR(b.top * 2 + b.height, static_cast<float>(s.height), 1e-3);
        EXPECT_TRUE(b.left == 0 || b.top == 0);
        Vec2 centre = vp.designToScreen({0, 0});
        EXPECT_NEAR(centre.x, static_cast<float>(s.width) / 2, 1e-3);
        EXPECT_NEAR(centre.y, static_cast<float>(s.height) / 2, 1e-3);
        // The window's corners are the shown area's corners.
        Vec2 topLeft = vp.screenToDesign({0, 0});
        EXPECT_NEAR(topLeft.x, -shown.x / 2, 1e-3);
        EXPECT_NEAR(topLeft.y, shown.y / 2, 1e-3);
    }
}

TEST(Fit, StretchFillsTheWindowWithTheDesignAreaAlone) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        Viewport vp{s.width, s.height, Fit::Stretch};
        EXPECT_NEAR(vp.shownSize().x, 12.8f, 1e-4);
        EXPECT_NEAR(vp.shownSize().y, 7.2f, 1e-4);
        Vec2 corner = vp.designToScreen({6.4f, -3.6f});
        EXPECT_NEAR(corner.x, static_cast<float>(s.width), 1e-2);
        EXPECT_NEAR(corner.y, static_cast<float>(s.height), 1e-2);
        EXPECT_EQ(vp.anchorShift({1, 1}).x, 0) << "nothing beyond the design area to move into";
    }
}

TEST(Fit, At16By9ExpandIsStretchToTheBit) {
    // Today's pictures and aims at 16:9 must not move by a rounding.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{640, 360}}) {
        Viewport expand{w, h, Fit::Expand}, stretch{w, h, Fit::Stretch};
        for (Vec2 p : {Vec2{0, 0}, Vec2{123.5f, 77.25f}, Vec2{static_cast<float>(w), 1}}) {
            EXPECT_EQ(expand.screenToDesign(p).x, stretch.screenToDesign(p).x);
            EXPECT_EQ(expand.screenToDesign(p).y, stretch.screenToDesign(p).y);
        }
        EXPECT_EQ(expand.designToScreen({5.9f, -3.1f}).x, stretch.designToScreen({5.9f, -3.1f}).x);
        EXPECT_EQ(expand.anchorShift({-1, 1}).x, 0);
        EXPECT_EQ(expand.anchorShift({-1, 1}).y, 0);
    }
}

TEST(Fit, ScreenAndWorldRoundTripUnderAnyCamera) {
    const View views[] = {{}, {{-15, 2}, 2}, {{3.5f, -1}, 0.5f}};
    for (const Shape& s : kShapes)
        for (Fit fit : {Fit::Expand, Fit::Stretch})
            for (const View& v : views) {
                SCOPED_TRACE(std::string(s.name) + (fit == Fit::Expand ? " expand" : " stretch"));
                CameraView c{{s.width, s.height, fit}, v};
                for (Vec2 w : {Vec2{0, 0}, Vec2{-6.1f, 3.3f}, Vec2{9, -4}}) {
                    Vec2 back = c.screenToWorld(c.worldToScreen(w));
                    EXPECT_NEAR(back.x, w.x, 1e-3);
                    EXPECT_NEAR(back.y, w.y, 1e-3);
                }
                Vec2 px{17, static_cast<float>(s.height) - 5};
                Vec2 again = c.worldToScreen(c.screenToWorld(px));
                EXPECT_NEAR(again.x, px.x, 1e-2);
                EXPECT_NEAR(again.y, px.y, 1e-2);
            }
}

TEST(Fit, AnchoredObjectsKeepTheirDistanceFromTheirWindowCorner) {
    struct Case {
        const char* name;
        Vec2 anchor;
        Vec2 design; ///< where it sits in the design area
    };
    const Case cases[] = {
        {"top right (a pause button)", {1, 1}, {6.04f, 3.24f}},
        {"top left (a home button)", {-1, 1}, {-5.9f, 3.0f}},
        {"bottom left", {-1, -1}, {-5.5f, -2.9f}},
        {"right edge", {1, 0}, {5.8f, 0.5f}},
    };
    Clock clock;
    Scene scene("fit", clock);
    for (const Shape& s : kShapes)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(s.name) + " " + k.name);
            SceneObject& o = scene.create(k.name);
            o.ui = true;
            o.anchor = k.anchor;
            CameraView c{{s.width, s.height, Fit::Expand}, {}};
            Vec2 px = c.toScreen(o, k.design);
            Vec2 fromDesignEdge = {k.anchor.x * (6.4f - std::fabs(k.design.x)),
                                   k.anchor.y * (3.6f - std::fabs(k.design.y))};
            // The same distance in design units from the window's edge as from
            // the design area's at 16:9.
            float ppu = c.viewport.designBox().width / Viewport::kDesignWidth;
            const auto w = static_cast<float>(s.width), h = static_cast<float>(s.height);
            float fromEdgeX = k.anchor.x > 0 ? w - px.x : px.x;
            float fromEdgeY = k.anchor.y > 0 ? px.y : h - px.y;
            EXPECT_NEAR(fromEdgeX / ppu, std::fabs(fromDesignEdge.x), 1e-2);
            if (k.anchor.y != 0) {
                EXPECT_NEAR(fromEdgeY / ppu, std::fabs(fromDesignEdge.y), 1e-2);
            }
            Vec2 back = c.fromScreen(o, px);
            EXPECT_NEAR(back.x, k.design.x, 1e-3);
            EXPECT_NEAR(back.y, k.design.y, 1e-3);
        }
}

class FitInput : public EngineFixture {};

TEST_F(FitInput, APressLandsOnTheAnchoredButtonWhereItIsDrawn) {
    // A 4:3 window: the top-right button is drawn 1.2 units above its design place.
    engine.viewport() = Viewport{1024, 768, Fit::Expand};
    SceneObject& btn = scene().create("cornerBtn");
    btn.ui = true;
    btn.anchor = Vec2{1, 1};
    btn.setLocalPosition({6.04f, 3.24f, 0});
    btn.boxHit = BoxHit{};
    btn.boxHit->size = {0.6f, 0.6f, 1};
    SceneObject& world = scene().create("worldPad");
    world.setLocalPosition({6.04f, 3.24f, 0});
    world.boxHit = BoxHit{};
    world.boxHit->size = {0.6f, 0.6f, 1};
    const CameraView c = engine.camera();
    Vec2 drawn = c.toScreen(btn, {6.04f, 3.24f});
    EXPECT_NEAR(drawn.x, 1024 - 0.36f * 80, 0.5f);
    EXPECT_NEAR(drawn.y, 0.36f * 80, 0.5f);
    EXPECT_EQ(pickOnScreen(scene(), c, drawn), &btn);
    // Where the design area alone would have put it, the unanchored pad is hit.
    EXPECT_EQ(pickOnScreen(scene(), c, c.designToScreen({6.04f, 3.24f})), &world);
}

using test::kBlue;
using test::kRed;
using test::kWhite;
using test::near;

class FitDrawing : public test::RenderFixture {
protected:
    static Color pixel(SoftwareCanvas& screen, int x, int y) { return screen.pixel(x, y); }
};

TEST_F(FitDrawing, ASquareStaysSquareAndTheMarginTakesTheSceneColour) {
    // 4:3 at 80 px a unit: the design area is 1024 x 576, 96 px of margin above and below.
    SoftwareCanvas screen(1024, 768);
    Renderer r(screen.renderer(), options());
    scene().margin.color = kBlue;
    rect("square", kRed, {0, 0, 0}, {2, 2});
    r.draw(scene());
    EXPECT_TRUE(near(pixel(screen, 512 - 78, 384), kRed));
    EXPECT_TRUE(near(pixel(screen, 512 + 78, 384), kRed));
    EXPECT_TRUE(near(pixel(screen, 512, 384 - 78), kRed));
    EXPECT_TRUE(near(pixel(screen, 512, 384 + 78), kRed)) << "as tall as wide";
    EXPECT_FALSE(near(pixel(screen, 512, 384 + 84), kRed));
    EXPECT_FALSE(near(pixel(screen, 512 + 84, 384), kRed));
    EXPECT_TRUE(near(pixel(screen, 5, 5), kBlue)) << "the margin";
    EXPECT_TRUE(near(pixel(screen, 1000, 760), kBlue));
}

TEST_F(FitDrawing, TheBackgroundsEdgesAreCarriedOnToTheWindowsEdges) {
    // Top half green, bottom half black: above the picture goes on green, below black.
    std::string bg = art.write("bg.svg", test::kTopBottomSvg);
    picture("back", bg, {}, {12.8f, 7.2f});
    scene().margin.extend = {"back"};
    SoftwareCanvas screen(1024, 768);
    Renderer r(screen.renderer(), options());
    r.draw(scene());
    EXPECT_TRUE(near(pixel(screen, 512, 3), test::kGreen));
    EXPECT_TRUE(near(pixel(screen, 20, 40), test::kGreen)) << "the corners too";
    EXPECT_TRUE(near(pixel(screen, 512, 765), test::kBlack));
}

TEST_F(FitDrawing, AShrinkingBackgroundKeepsItsEdgesDrawnPastTheEdgeCachesLimit) {
    // Every new raster size of the background makes four new edge lines; once
    // the cache of them is full, a frame must not free the lines it is drawing
    // (under ASan this fault was a use after free).
    std::string bg = art.write("bg.svg", test::kTopBottomSvg);
    SceneObject& back = picture("back", bg, {}, {12.8f, 7.2f});
    scene().margin.extend = {"back"};
    SoftwareCanvas screen(1024, 768);
    Renderer r(screen.renderer(), options());
    float scale = 1;
    for (int frame = 0; frame < 40; ++frame, scale *= 0.96f) {
        back.setLocalScale({scale, scale, 1});
        r.draw(scene());
    }
    const int edge = static_cast<int>(384 - 288 * scale / 0.96f);
    EXPECT_TRUE(near(pixel(screen, 512, edge / 2), test::kGreen)) << "above the picture";
    EXPECT_TRUE(near(pixel(screen, 512, 767 - edge / 2), test::kBlack)) << "below it";
}

TEST_F(FitDrawing, AMirroredBackgroundGoesOnAsItsReflectionNotItsEdgeLine) {
    // Green with a black band 40 to 72 px below its top edge (at 80 px a unit, 576
    // px tall): mirrored, the band shows again 40 to 72 px above that edge (the
    // edge is at y 96); carried on as its edge line, the margin stays green.
    std::string bg = art.write(
        "band.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720">)"
                    R"(<rect width="1280" height="720" fill="#00ff00"/>)"
                    R"(<rect y="50" width="1280" height="40" fill="#000000"/></svg>)");
    picture("back", bg, {}, {12.8f, 7.2f});
    scene().margin.extend = {"back"};
    for (bool mirror : {false, true}) {
        scene().margin.mirror = mirror;
        SoftwareCanvas screen(1024, 768);
        Renderer r(screen.renderer(), options());
        r.draw(scene());
        EXPECT_TRUE(near(pixel(screen, 512, 96 + 56), test::kBlack)) << "the band itself";
        EXPECT_EQ(near(pixel(screen, 512, 96 - 56), test::kBlack), mirror) << mirror;
        EXPECT_TRUE(near(pixel(screen, 512, 96 - 10), test::kGreen)) << mirror;
        EXPECT_TRUE(near(pixel(screen, 300, 760), test::kGreen)) << "below: " << mirror;
    }
}

TEST_F(FitDrawing, AnAnchoredElementIsDrawnInItsWindowCorner) {
    SoftwareCanvas screen(1024, 768);
    Renderer r(screen.renderer(), options());
    SceneObject& btn = rect("btn", kRed, {6.0f, 3.2f, 0}, {0.5f, 0.5f});
    btn.ui = true;
    btn.anchor = Vec2{1, 1};
    r.draw(scene());
    // 0.4 units from the top and the right of the window, as at 16:9.
    EXPECT_TRUE(near(pixel(screen, 1024 - 32, 32), kRed));
    EXPECT_TRUE(near(pixel(screen, 1024 - 32, 32 + 96), kWhite)) << "not at its design place";
}

} // namespace
} // namespace pk
