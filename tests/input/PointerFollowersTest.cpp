#include "InputFixture.h"

#include "input/FollowMouse.h"
#include "input/Haul.h"
#include "input/mouseinput.h"

namespace pk {
namespace {

using test::expectNear;
using test::InputFixture;

class Followers : public InputFixture {
protected:
    SceneObject& slider(Vec2 at) {
        SceneObject& o = spriteAt("slider", at);
        o.box2dHit = Box2DHit{};
        o.add<Haul>();
        frames(1);
        return o;
    }
};

struct HaulCase {
    const char* what;
    Vec2 grab, to;
    Vec3 expected;
};
// Its name, in test names and failures (CTest names a case after it too).
void PrintTo(const HaulCase& c, std::ostream* os) {
    *os << c.what;
}

class HaulSlide : public Followers, public ::testing::WithParamInterface<HaulCase> {};

TEST_P(HaulSlide, FollowsOnlyTheFingersXWithinItsReach) {
    const HaulCase& c = GetParam();
    SceneObject& o = slider({0, 1});
    press(c.grab);
    moveTo(c.to);
    expectNear(o.localPosition(), c.expected);
    release();
    expectNear(o.localPosition(), c.expected); // it stays where it was let go
}

INSTANTIATE_TEST_SUITE_P(
    Haul, HaulSlide,
    ::testing::Values(HaulCase{"sideways", {0, 1}, {2, 3}, {2, 1, 0}},
                      HaulCase{"grabbedOffCentre", {0.3f, 1.2f}, {-1, -2}, {-1.3f, 1, 0}},
                      // Past the reach it sits at the edge, and at height 0.
                      HaulCase{"pastTheRight", {0, 1}, {5.5f, 1}, {4.8f, 0, 0}},
                      HaulCase{"pastTheLeft", {0, 1}, {-6, 1}, {-4.8f, 0, 0}}));

TEST_F(Followers, FollowMouseCoversThirtyPercentOfTheWayEachFrame) {
    SceneObject& star = spriteAt("star", {0, 0});
    star.setLocalPosition({0, 0, 2});
    star.add<FollowMouse>();
    frames(1);
    engine.pointer().press(px({3, 2}));
    frames(1);
    expectNear(star.worldPosition(), {0.9f, 0.6f, 0});
    frames(9);
    float covered = star.worldPosition().x / 3;
    EXPECT_LT(covered, 1.0f);
    EXPECT_NEAR(covered, 1 - std::pow(0.7f, 10.0f), 1e-4); // about 97 %
}

TEST_F(Followers, FollowMouseStaysPutWhileTheFingerIsUp) {
    SceneObject& star = spriteAt("star", {1, 1});
    star.add<FollowMouse>();
    frames(1);
    engine.pointer().moveTo(px({3, 2}));
    frames(5);
    expectNear(star.worldPosition(), {1, 1, 0});
}

class Sparkle : public Followers {
protected:
    SceneObject& emitter() {
        SceneObject& p = scene().create("particles");
        p.particles = ParticleEmitter{};
        return p;
    }
};

TEST_F(Sparkle, SitsUnderTheFingerAndSparklesOnlyWhileItIsDown) {
    SceneObject& particles = emitter();
    SceneObject& wand = scene().create("wand");
    wand.add<mouseinput>();
    frames(1);
    engine.pointer().moveTo(px({2, -1}));
    frames(1);
    expectNear(wand.worldPosition(), {2, -1, 10}); // Distance in front of the camera
    EXPECT_FALSE(particles.particles->playing);
    press({2, -1});
    EXPECT_TRUE(particles.particles->playing);
    moveTo({-1, 1});
    expectNear(wand.worldPosition(), {-1, 1, 10});
    release();
    EXPECT_FALSE(particles.particles->playing);
}

TEST_F(Sparkle, WithoutAParticlesObjectTheFirstPressFailsTheLookup) {
    scene().create("wand").add<mouseinput>();
    frames(1);
    EXPECT_EQ(logs.errors, 0); // nothing is looked up until the finger goes down
    press({0, 0});
    EXPECT_TRUE(logs.has("error in mouseinput.update: no active object named 'particles'"));
}

// The kitchen zooms its camera in: every component that moves with the finger
// must take the finger through that camera (its position, zoom and depth), not
// through the default view. Camera at (1, 0.5, -10) with zoom 2.
class ZoomedFollowers : public Sparkle {
protected:
    ZoomedFollowers() {
        SceneObject& cam = scene().create("Main Camera");
        cam.camera = Camera{};
        cam.camera->zoom = 2;
        cam.setLocalPosition({1, 0.5f, -10});
    }
};

TEST_F(ZoomedFollowers, DragAndSliderKeepTheirGrabPointUnderTheFinger) {
    SceneObject& spoon = offered("spoon", {0, 1});
    spoon.setLocalPosition({0, 1, 2});
    press({0.1f, 0.9f});
    moveTo({2, 2});
    expectNear(spoon.worldPosition(), {1.9f, 2.1f, 2}); // depth kept, camera z or not
    release();

    SceneObject& o = slider({-1, 1});
    press({-0.8f, 1.2f});
    moveTo({2, -1});
    expectNear(o.localPosition(), {1.8f, 1, 0}); // x only; the height it had
}

TEST_F(ZoomedFollowers, FollowerAndSparkleGoWhereTheFingerIsInTheWorld) {
    SceneObject& star = spriteAt("star", {0, 0});
    star.add<FollowMouse>();
    emitter();
    SceneObject& wand = scene().create("wand");
    wand.add<mouseinput>();
    frames(1);
    press({3, 2});
    expectNear(star.worldPosition(), {0.9f, 0.6f, 0}); // 30 % of the way
    expectNear(wand.worldPosition(), {3, 2, 0});       // 10 in front of a camera at -10
}

} // namespace
} // namespace pk
