// The sauce's steps on the real kitchen: the hints' bobbing arrows, and the
// steps that put away an arrow that was never there.
#include "RealKitchenFixture.h"

#include <string>

namespace pk {
namespace {

class Sauce : public test::RealKitchenFixture {
protected:
    Sauce() {
        GameManager& gm = GameManager::Instance();
        gm.tomatoCuttingDone = gm.onionCuttingDone = gm.capsicumCuttingDone = true;
    }
    bool offered(const std::string& name) { return scene().find(name).getByType("mopcDrag"); }
    bool bobbing(const std::string& name) { return scene().find(name).getByType("DownIndEffect"); }
    template <class F> bool framesUntil(F&& done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i)
            frames(1);
        return done();
    }
};

TEST_F(Sauce, TheJugsHintBobsUntilItIsDissolvedThenStopsAndHides) {
    ASSERT_NE(kitchen, nullptr);
    ASSERT_FALSE(bobbing("waterJugInd"));
    // Its arrow is put away before one was ever added: the oil's step goes on.
    kitchen->Oil();
    ASSERT_TRUE(framesUntil([&] { return offered("waterJug"); }));
    frames(1);
    EXPECT_TRUE(bobbing("waterJugInd"));

    scene().find("waterJugInd").sprite->visible = true; // as the drag shows it
    kitchen->WaterJug();
    ASSERT_TRUE(framesUntil([&] { return !scene().find("waterJugInd").sprite->visible; }, 120));
    frames(1);
    EXPECT_FALSE(bobbing("waterJugInd"));
    const Vec3 at = scene().find("waterJugInd").localPosition();
    frames(60);
    EXPECT_NEAR(scene().find("waterJugInd").localPosition().y, at.y, 1e-5f); // still
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(Sauce, TheLidsHintHasNoArrowToPutAwayAndTheLidIsOfferedAgain) {
    ASSERT_NE(kitchen, nullptr);
    ASSERT_FALSE(bobbing("panLidInd"));
    kitchen->PanLid();
    ASSERT_TRUE(framesUntil([&] { return offered("panLid"); }, 6000));
    EXPECT_TRUE(GameManager::Instance().LidDone);
    EXPECT_NEAR(scene().find("panLidInd").localPosition().x, 0.202f, 1e-4f);
    EXPECT_EQ(logs.errors, 0);
}

} // namespace
} // namespace pk
