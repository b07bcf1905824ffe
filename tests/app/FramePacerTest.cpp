#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace pk {
namespace {

// A pretend clock: sleeping moves it on, and each frame "works" for a while.
struct FakeTime {
    double now = 100;
    std::vector<double> sleeps;
    FramePacer pacer(int hz) {
        return FramePacer(
            hz, [this] { return now; },
            [this](double s) {
                sleeps.push_back(s);
                now += s;
            });
    }
};

TEST(FramePacer, QuickFramesAreHeldToTheRefreshRate) {
    struct Case {
        int hz;
        double period;
    } cases[] = {{60, 1.0 / 60}, {144, 1.0 / 144}, {0, 1.0 / 60}, {-5, 1.0 / 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        FakeTime t;
        FramePacer pacer = t.pacer(c.hz);
        double start = t.now;
        for (int i = 0; i < 100; ++i) {
            t.now += 0.002; // presenting returned at once
            pacer.waitForNextFrame();
        }
        // 100 frames take 99 periods after the first (and the first frame's work).
        EXPECT_NEAR(t.now - start, 0.002 + 99 * c.period, 1e-9);
    }
}

TEST(FramePacer, ASlowFrameIsNotMadeUpWithABurst) {
    FakeTime t;
    FramePacer pacer = t.pacer(60);
    pacer.waitForNextFrame();
    t.now += 0.5; // a scene loading
    pacer.waitForNextFrame();
    t.sleeps.clear();
    for (int i = 0; i < 5; ++i) {
        t.now += 0.001;
        pacer.waitForNextFrame();
    }
    ASSERT_EQ(t.sleeps.size(), 5u);
    for (double s : t.sleeps)
        EXPECT_NEAR(s, 1.0 / 60 - 0.001, 1e-9);
}

TEST(FramePacer, AFrameThatWaitedForTheDisplayIsNotDelayedFurther) {
    FakeTime t;
    FramePacer pacer = t.pacer(60);
    pacer.waitForNextFrame();
    t.sleeps.clear();
    for (int i = 0; i < 10; ++i) {
        t.now += 1.0 / 60; // vsync: presenting itself took the whole period
        pacer.waitForNextFrame();
    }
    EXPECT_TRUE(t.sleeps.empty());
}

} // namespace
} // namespace pk
