#include "RenderFixture.h"

#include "engine/render/Pixels.h"
#include "engine/render/Resample.h"
#include "engine/scene/Scene.h"

#include <cfloat>

namespace pk {
namespace {

using test::kBlue;
using test::near;

class HugeTransforms : public test::RenderFixture {};

// Pictures scaled or sized far past any screen (typos in a scene, a tween fed a
// huge value) are left out, or drawn the plain way, never a crash or an
// allocation of gigabytes; the rest of the frame still draws.
TEST_F(HugeTransforms, PicturesFarLargerThanAnyScreenDoNotBreakTheFrame) {
    const std::string halves = art.write("halves.svg", test::kHalvesSvg);
    picture("hugeNegativeScale", halves).setLocalScale({-FLT_MAX, 1, 1});
    SceneObject& spun = picture("hugeNegativeScaleTurned", halves);
    spun.setLocalScale({-3.4e38f, -3.4e38f, 1});
    spun.setLocalEuler({0, 0, 30});
    picture("hugeSize", halves, {}, {100000, 100000});
    SceneObject& turned = picture("hugeSizeTurned", halves, {}, {100000, 100000});
    turned.setLocalEuler({0, 0, 45});
    rect("good", kBlue, {4, 2, 0}, {1, 1});
    draw();
    draw(); // the second frame reads the caches
    EXPECT_TRUE(near(at({4, 2}), kBlue)) << test::describe(at({4, 2}));
}

TEST(Resampling, MapsBeyondAnyScreenGiveNothing) {
    SurfacePtr src = makeSurface(4, 4);
    ASSERT_TRUE(src);
    const float huge = 3.4e38f;
    struct Case {
        const char* what;
        Map2D map;
    };
    const Case cases[] = {
        {"huge negative scale", {-huge, 0, 0, 1, 0, 0}},
        {"huge turned", {huge, huge, -huge, huge, 0, 0}},
        {"wider than any screen", {5000, 0, 0, 1, 0, 0}},
        {"not a number", {std::nanf(""), 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(resample(src.get(), c.map), nullptr);
    }
    EXPECT_NE(resample(src.get(), {0.7f, 0.7f, -0.7f, 0.7f, 0, 0}), nullptr);
}

} // namespace
} // namespace pk
