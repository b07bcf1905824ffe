// A camera zoom draws from the rasters the pictures have, scaled; once the
// camera stands still each picture is made at its exact size once, on workers,
// and all of them are swapped in together in one frame.

#include "RenderFixture.h"

#include "engine/scene/Scene.h"

#include <chrono>
#include <thread>

namespace pk {
namespace {

class ZoomRaster : public test::RenderFixture {
protected:
    ZoomRaster() {
        SceneObject& cam = scene().create("camera");
        cam.camera = Camera{};
        camera = &cam;
    }
    int rasterised() const { return renderer->art().rasterisations(); }
    /// Draws still frames until the sharp rasters have come in; false if they never do.
    bool drawUntilSharp(int rasters) {
        for (int i = 0; i < 500 && rasterised() < rasters; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            draw();
        }
        return rasterised() == rasters;
    }
    void zoomTo(float zoom) {
        camera->camera->zoom = zoom;
        draw();
    }
    SceneObject* camera = nullptr;
};

TEST_F(ZoomRaster, AZoomDrawsFromTheRastersItHasAndSharpensOnceItStops) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    std::string topBottom = art.write("topbottom.svg", test::kTopBottomSvg);
    picture("left", halves, {-1.5f, 0, 0});
    picture("right", topBottom, {1.5f, 0, 0}).sprite->flipX = true;
    draw();
    const int atRest = rasterised();
    ASSERT_EQ(atRest, 2);

    // In and out again, 0.01 a frame, as the kitchen's camera zooms.
    for (int i = 1; i <= 60; ++i) {
        zoomTo(1 + 0.01f * static_cast<float>(i));
        ASSERT_EQ(rasterised(), atRest) << "zoom " << camera->camera->zoom;
    }
    // Scaled from the zoom-1 rasters, in their places: red left, blue right of
    // the left picture's centre; green above the right one's.
    const float zoom = camera->camera->zoom;
    auto onScreen = [&](Vec2 p) { return at({p.x * zoom, p.y * zoom}); };
    EXPECT_TRUE(test::near(onScreen({-2, 0}), test::kRed));
    EXPECT_TRUE(test::near(onScreen({-1, 0}), test::kBlue));
    EXPECT_TRUE(test::near(onScreen({1.5f, 0.5f}), test::kGreen));

    zoomTo(zoom); // standing still: both are made sharp on workers, then swapped in together
    ASSERT_TRUE(drawUntilSharp(atRest + 2)) << rasterised();
    EXPECT_TRUE(test::near(onScreen({-2, 0}), test::kRed));
    EXPECT_TRUE(test::near(onScreen({-1, 0}), test::kBlue));
    EXPECT_TRUE(test::near(onScreen({1.5f, 0.5f}), test::kGreen));
    for (int i = 0; i < 5; ++i)
        draw();
    EXPECT_EQ(rasterised(), atRest + 2) << "nothing more while it stands still";

    // Zooming back out finds the zoom-1 rasters still there: nothing is made.
    for (int i = 59; i >= 0; --i)
        zoomTo(1 + 0.01f * static_cast<float>(i));
    zoomTo(1);
    for (int i = 0; i < 20; ++i)
        draw();
    EXPECT_EQ(rasterised(), atRest + 2);
}

TEST_F(ZoomRaster, APictureFirstSeenDuringAZoomIsMadeAtOnce) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    std::string topBottom = art.write("topbottom.svg", test::kTopBottomSvg);
    picture("shown", halves, {-1.5f, 0, 0});
    draw();
    zoomTo(1.1f);
    picture("newcomer", topBottom, {1.5f, 0, 0});
    zoomTo(1.2f);
    EXPECT_EQ(rasterised(), 2) << "a picture with no raster yet gets one to be seen at all";
    EXPECT_TRUE(test::near(at({1.5f * 1.2f, 0.5f * 1.2f}), test::kGreen));
}

} // namespace
} // namespace pk
