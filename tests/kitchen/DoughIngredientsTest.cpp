#include "KitchenFixture.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace pk {
namespace {

constexpr float kEps = 1e-3f;

class DoughIngredients : public test::KitchenFixture {
protected:
    DoughIngredients() {
        buildDough();
        frames(1);
        find("sceneCamera").camera->zoom = 2; // the arrival left the camera on the dough table
    }
    Vec3 scaleOf(const std::string& name) { return find(name).localScale(); }
    int order(const std::string& name) { return find(name).sprite->order; }
    bool visible(const std::string& name) { return find(name).sprite->visible; }
    float alpha(const std::string& name) { return find(name).sprite->color.a; }
};

TEST_F(DoughIngredients, AHintDissolvesInTwentyStepsAndStopsShortOfGoneThenIsPutAway) {
    find("flourInd").sprite->visible = true; // as the drag showed it
    kitchen->Flour();
    std::vector<float> amounts;
    for (int i = 0; i < 40; ++i) {
        const float d = find("flourInd").sprite->dissolve;
        if (amounts.empty() || d != amounts.back()) amounts.push_back(d);
        frames(1);
    }
    ASSERT_EQ(amounts.size(), 20u);
    for (std::size_t i = 0; i < amounts.size(); ++i)
        EXPECT_NEAR(amounts[i], 0.05f * static_cast<float>(i), 1e-5f) << i;
    EXPECT_LT(find("flourInd").sprite->dissolve, 1);
    // Flecks of a hint at 0.95 would stay on screen for the rest of the scene.
    EXPECT_FALSE(find("flourInd").sprite->visible);
}

struct Pour {
    void (*step)(CreatingElements&);
    const char* object;
    const char* layer; ///< what grows in the bowl; null for the salt
    const char* next;  ///< offered when the task is done
    int order;         ///< where the object ends up
    float x, y, scale;
};

TEST_F(DoughIngredients, EachIngredientPoursCheersOnceAndOffersTheNextFromItsRestingPlace) {
    using C = CreatingElements;
    const Pour pours[] = {
        {[](C& k) { k.Flour(); }, "flour", "flourLayer", "yeast", 4, -3.2f, 1.9f, 1},
        {[](C& k) { k.Yeast(); }, "yeast", "yeastLayer", "salt", 3, -1.333f, 2.586f, 0.8f},
        {[](C& k) { k.Salt(); }, "salt", nullptr, "oil", 11, -2.255f, 1.615f, 1},
        {[](C& k) { k.Oil(); }, "oil", "oilLayerInBowl", "waterJug", 10, -2.587f, 1.879f, 1},
        {[](C& k) { k.WaterJug(); }, "waterJug", "waterLayer", "tableNapkin", 7, -0.944f, 2.089f,
         1},
    };
    GameManager& gm = GameManager::Instance();
    for (const Pour& p : pours) {
        SCOPED_TRACE(p.object);
        find(p.object).box2dHit = Box2DHit{}; // as the drag component left it
        const int cheers = gm.soundCount;
        p.step(*kitchen);
        ASSERT_TRUE(framesUntil([&] { return offered(p.next); }));
        EXPECT_EQ(gm.soundCount, cheers + 1);
        EXPECT_TRUE(playing("correct_s"));
        EXPECT_FALSE(find(p.object).box2dHit.has_value()); // can't be picked up again
        EXPECT_EQ(order(p.object), p.order);
        EXPECT_NEAR(at(p.object).x, p.x, kEps);
        EXPECT_NEAR(at(p.object).y, p.y, kEps);
        EXPECT_NEAR(scaleOf(p.object).x, p.scale, kEps);
        EXPECT_TRUE(visible(p.object));
        if (p.layer) {
            EXPECT_NEAR(scaleOf(p.layer).x, 1, kEps);
        }
        EXPECT_NEAR(find(std::string(p.object) + "Ind").sprite->dissolve, 0.95f, 1e-5f);
        for (const char* loop : {"grainPour_s", "strainer_s", "salt_s", "liquidPour_s"})
            EXPECT_FALSE(playing(loop)) << loop;
    }
    EXPECT_EQ(order("water"), 8);
    EXPECT_FALSE(visible("openOilBottle"));
    EXPECT_NEAR(at("stainer").y, 3.6f, kEps); // the sieve went back up out of the way
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(DoughIngredients, OilAndWaterAfterTheVegetablesAreNotPouredIntoTheDough) {
    // They go to the sauce's pan, which this small kitchen does not have.
    GameManager::Instance().tomatoCuttingDone = true;
    kitchen->Oil();
    kitchen->WaterJug();
    frames(120);
    EXPECT_FLOAT_EQ(scaleOf("oilLayerInBowl").x, 0);
    EXPECT_FLOAT_EQ(scaleOf("waterLayer").x, 0);
    EXPECT_FALSE(offered("waterJug"));
    EXPECT_FALSE(offered("tableNapkin"));
}

TEST_F(DoughIngredients, TheNapkinsSwapInOneFrameAndTheDoughRestsUnderTheClock) {
    kitchen->TableNapkin();
    EXPECT_FALSE(visible("tableNapkin"));
    EXPECT_TRUE(visible("bowlNapkin"));
    EXPECT_FLOAT_EQ(alpha("bowlNapkin"), 1);
    EXPECT_FLOAT_EQ(alpha("tableNapkin"), 0.5f);
    EXPECT_TRUE(visible("doughMixture1"));
    for (const char* layer : {"flourLayer", "yeastLayer", "oilLayerInBowl", "waterLayer"})
        EXPECT_FLOAT_EQ(scaleOf(layer).x, 0) << layer;
    EXPECT_FLOAT_EQ(engine.timeScale(), 1); // zooming out to the whole kitchen

    bool clockShown = false;
    ASSERT_TRUE(framesUntil([&] {
        clockShown = clockShown || scaleOf("clock").x > 0.99f;
        return offered("bowlNapkin");
    }));
    EXPECT_TRUE(clockShown);
    EXPECT_FLOAT_EQ(scaleOf("clock").x, 0);
    EXPECT_FALSE(playing("clock_s"));
    EXPECT_NEAR(zoom(), 2, 0.01f + kEps); // back on the dough table
    EXPECT_EQ(GameManager::Instance().soundCount, 1);

    kitchen->BowlNapkin();
    EXPECT_FALSE(visible("bowlNapkin"));
    EXPECT_TRUE(visible("tableNapkin"));
    EXPECT_EQ(order("tableNapkin"), 3);
    EXPECT_FLOAT_EQ(alpha("tableNapkin"), 1);
    EXPECT_TRUE(offered("doughBowl")); // offered while the camera still zooms out
    EXPECT_FLOAT_EQ(engine.timeScale(), 1);
    EXPECT_EQ(GameManager::Instance().soundCount, 1); // no cheer for taking it off
    EXPECT_EQ(logs.errors, 0);
}

TEST_F(DoughIngredients,
       UnderTheMixerTheBowlAndItsLayersTakeTheOrdersOfTheirStandInsAndTheMixerWakes) {
    kitchen->DoughBowl();
    ASSERT_TRUE(framesUntil([&] { return enabled("mixerOnBtn"); }));
    EXPECT_NEAR(at("doughBowl").x, -3.86f, kEps);
    EXPECT_NEAR(at("doughBowl").y, -1.42f, kEps);
    EXPECT_NEAR(scaleOf("doughBowl").x, 0.9f, kEps);
    EXPECT_FLOAT_EQ(scaleOf("doughBowlInd").x, 0);
    EXPECT_EQ(order("doughBowl"), 30);
    for (const char* layer : kBowlLayers)
        EXPECT_EQ(order(layer), order(std::string(layer) + "Ind")) << layer;
    EXPECT_EQ(order("bowlShine"), 9);
    EXPECT_EQ(GameManager::Instance().soundCount, 1);
    // The mixer wakes with its hint and no pulse; the way to the map stays shut.
    EXPECT_TRUE(visible("mixerBtnInd"));
    EXPECT_EQ(find("mixerOnBtn").getByType("ScalingEffect"), nullptr);
    EXPECT_FALSE(visible("nextBtn"));
    EXPECT_FALSE(enabled("nextBtn"));
    EXPECT_EQ(logs.errors, 0);
}

} // namespace
} // namespace pk
