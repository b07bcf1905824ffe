/*
 * Checks that ResetEverything() brings the restaurant scene back to its start look. Two tests open
 * a level, push the scene away from its start with disturb(), call the reset and compare objects
 * with expected values, largely through Expect rows and check(). The test between them builds its
 * own mess of loose pieces, drag components and a running tween. Whatever the reset doesn't write
 * keeps its disturbed value, so the rows pin down both what is restored and what must stay
 * untouched.
 */
#include "RestaurantFixture.h"

#include "engine/tween/TweenRunner.h"

namespace pk {
namespace {

using test::RestaurantFixture;

class RestaurantReset : public RestaurantFixture {
protected:
    // Everything the reset puts back, pushed away from its start state as a
    // served pizza, a topped station and an open bubble leave it.
    void disturb() {
        // These three keep their opening state, which lets the last test expect the plate at x -15
        // and the coin button hidden after the reset.
        scene().forEach([](SceneObject& o) {
            if (o.name() == "woodenPlate" || o.name() == "prepRect" || o.name() == "coinsBtn")
                return;
            o.setLocalPosition({0.3f, 0.4f, 0});
            o.setLocalScale({0.6f, 0.6f, 1});
            // A 30 degree turn about z gives a rotation with w = cos 15°, about 0.966, so the
            // later checks for w near 1 pass only if the turn was undone.
            o.setLocalEuler({0, 0, 30});
            // Flags are flipped instead of set, so an object differs from its earlier state
            // whichever way it started.
            if (o.sprite) {
                o.sprite->visible = !o.sprite->visible;
                // Rows that expect order 99, such as PepperoniLayer, say that the reset leaves the
                // drawing order alone.
                o.sprite->order = 99;
                o.sprite->color.a = 0.2f;
                o.sprite->jelly = !o.sprite->jelly;
            }
            if (o.button) o.button->enabled = !o.button->enabled;
        });
        gm().elementSelected = "Olive";
        serving().timeMeter->setActive(true);
    }

    // Holds only a pointer to the name, so the string behind it must outlive the check() call.
    struct Expect {
        const char* name;
        Vec3 position;
        Vec2 scale;
        bool visible;
        int order;
        float alpha = -1; ///< -1: not checked
    };
    // The object must have a sprite, because it is read without a test. The z values of position
    // and scale are not compared.
    void check(const Expect& e) {
        SCOPED_TRACE(e.name);
        SceneObject& o = any(e.name);
        EXPECT_NEAR(o.localPosition().x, e.position.x, 1e-5f);
        EXPECT_NEAR(o.localPosition().y, e.position.y, 1e-5f);
        EXPECT_NEAR(o.localScale().x, e.scale.x, 1e-5f);
        EXPECT_NEAR(o.localScale().y, e.scale.y, 1e-5f);
        EXPECT_EQ(o.sprite->visible, e.visible);
        EXPECT_EQ(o.sprite->order, e.order);
        if (e.alpha >= 0) {
            EXPECT_FLOAT_EQ(o.sprite->color.a, e.alpha);
        }
    }
};

constexpr Vec3 kOff{0.3f, 0.4f, 0}; // disturbed and left alone
constexpr Vec2 kOffScale{0.6f, 0.6f};

// Every row of the layer table, for each of the four pizzas: the layer and its
// twin in the reference picture.
TEST_F(RestaurantReset, EveryPizzaLayerAndItsTwinGoBackToTheirStartLook) {
    openLevel(1, 1, 10);
    disturb();
    serving().ResetEverything();
    for (const std::string& s : test::kShapes) {
        // Names here are suffixes to a shape. A row can mix restored and untouched values:
        // TomatoLayerRef keeps the disturbed position and scale, yet its order must be 87 and not
        // 99, so the reset writes the order but not the transform.
        const std::vector<Expect> rows{
            {"Pizza", {}, {0, 0}, true, 3},
            {"PizzaRef", {}, {0, 0}, true, 82},
            {"SideLayer", {}, {1, 1}, true, 15},
            {"SideLayerRef", {}, {1, 1}, true, 90},
            {"KetchupLayer", {}, {0, 0}, true, 4, 0.5f},
            {"KetchupLayerRef", {}, {1, 1}, true, 83},
            {"CheeseLayer", {}, {1, 1}, false, 5, 1.0f},
            {"MeltCheeseLayer", {}, {1, 1}, false, 5},
            {"MeltCheeseLayerRef", {}, {1, 1}, true, 84},
            {"PepperoniLayer", {}, {1, 1}, false, 99},
            {"PepperoniLayerRef", {}, {1, 1}, true, 85},
            {"TomatoLayer", {}, {1, 1}, false, 99},
            {"TomatoLayerRef", kOff, kOffScale, false, 87},
            {"OnionLayer", {}, {1, 1}, false, 99},
            {"OnionLayerRef", kOff, kOffScale, true, 86},
            {"MushroomLayer", {}, {1, 1}, false, 99},
            {"MushroomLayerRef", kOff, kOffScale, false, 87},
            {"OliveLayer", {}, {1, 1}, false, 99},
            {"OliveLayerRef", {}, {1, 1}, true, 88},
            {"CapsicumLayer", {}, {1, 1}, false, 99},
            {"CapsicumLayerRef", kOff, kOffScale, false, 87},
        };
        // Each row is copied because its name is replaced, for example "Pizza" by "starPizza". The
        // joined string is a local that lives until check() returns, which keeps the pointer
        // valid.
        for (Expect e : rows) {
            std::string name = s + e.name;
            e.name = name.c_str();
            check(e);
        }
        SceneObject& base = scene().find(s + "Pizza");
        EXPECT_FALSE(base.polygonHit->enabled) << s;
        EXPECT_FALSE(base.getByType("ElementPrefab")->enabled) << s;
        EXPECT_NEAR(scene().find(s + "SideLayer").localRotation().w, 1, 1e-5f) << s;
    }
}

// Covers state that disturb() doesn't create: clones parented to a topping layer, and a pizza that
// still carries drag components, a box hit and a move tween.
TEST_F(RestaurantReset, PiecesLeaveTheirContainersAndADraggedPizzaLetsGo) {
    openLevel(1, 1, 10);
    SceneObject& olives = scene().find("heartOliveLayer");
    for (int i = 0; i < 3; ++i)
        scene().create("olive(Clone)", &olives).sprite = Sprite{};
    SceneObject& base = scene().find("starPizza");
    base.attach(test::stationStandIns().find("mopcDrag")->create());
    base.attach(test::stationStandIns().find("ScalingEffect")->create());
    base.box2dHit = Box2DHit{};
    u.moveWithTime("starPizza", 3, 3, true, 5, "linear", "none");

    serving().ResetEverything();
    // The checks look at the scene one frame after the reset, so nothing may come back in that
    // frame either.
    frames(1);
    EXPECT_EQ(olives.childCount(), 0u);
    EXPECT_EQ(base.getByType("mopcDrag"), nullptr);
    EXPECT_EQ(base.getByType("ScalingEffect"), nullptr);
    EXPECT_FALSE(base.box2dHit);
    EXPECT_FALSE(scene().tweens().anyRunning(base));
}

TEST_F(RestaurantReset, BubblesBitesStationAndMeterReturnAndTheRestIsLeftAlone) {
    openLevel(1, 1, 10);
    disturb();
    serving().ResetEverything();

    EXPECT_EQ(gm().elementSelected, "");
    EXPECT_FALSE(scene().find("eatingInd").sprite->visible);
    EXPECT_FALSE(serving().timeMeter->activeSelf());
    EXPECT_FLOAT_EQ(scene().find("depthMask").localPosition().x, 0);
    EXPECT_FLOAT_EQ(scene().find("depthMask").localScale().x, 1);
    // Twelve masks are enough for the star, the shape with the most bites. The disturbed scale was
    // 0.6, so 0.5 has to come from the reset.
    for (int i = 1; i <= 12; ++i) {
        SceneObject& mask = scene().find("eatMask" + std::to_string(i));
        EXPECT_FALSE(mask.sprite->visible) << i;
        EXPECT_FLOAT_EQ(mask.localScale().x, 0.5f) << i;
    }
    for (const std::string& c : test::kCustomers) {
        SceneObject& bubble = scene().find(c + "Prompt");
        // The bubble stays at the disturbed position while its scale, order and flags are
        // restored.
        check({bubble.name().c_str(), kOff, {2, 2}, false, 3});
        EXPECT_FALSE(bubble.button->enabled);
        EXPECT_TRUE(bubble.sprite->jelly);
        for (const std::string& s : test::kShapes) {
            // Shape pictures are hidden by a scale of zero, flavour pictures by their visible
            // flag, so the flavours may keep the disturbed scale.
            EXPECT_FLOAT_EQ(scene().find(c + "_" + s).localScale().x, 0);
            // The joined name is a temporary that lasts to the end of the whole statement, so the
            // pointer stays valid during check().
            for (const std::string& f : test::kFlavours)
                check({(c + "_" + s + "_" + f).c_str(), kOff, kOffScale, false, 10});
        }
    }
    check({"leftPanel", {-3.75f, 0, 0}, kOffScale, true, 60});
    check({"rightPanel", {3.75f, 0, 0}, kOffScale, true, 60});
    for (int i = 0; i < 4; ++i) {
        SceneObject& icon = scene().find("leftPanelIcon" + std::to_string(i));
        check({icon.name().c_str(), kOff, {0.9f, 0.9f}, true, 61});
        EXPECT_FALSE(icon.button->enabled);
        EXPECT_FALSE(icon.sprite->jelly);
        EXPECT_NEAR(icon.localRotation().w, 1, 1e-5f);
    }
    check({"referencePopUp", {0, 6, 0}, {1, 1}, true, 80});
    for (const char* b : {"hintBtn", "donePreparingBtn", "resetPreparationBtn"}) {
        check({b, kOff, kOffScale, true, 50});
        EXPECT_TRUE(scene().find(b).button->enabled) << b;
        EXPECT_TRUE(scene().find(b).sprite->jelly) << b;
    }

    // Not the reset's: the plate, the finger pad, the coin pile, the customers.
    EXPECT_FLOAT_EQ(scene().find("woodenPlate").localPosition().x, -15);
    EXPECT_FALSE(scene().find("coinsBtn").sprite->visible);
    // disturb() did move the cat, so 0.3 shows that the reset doesn't place customers.
    EXPECT_FLOAT_EQ(scene().find("cat").localPosition().x, 0.3f);
}

} // namespace
} // namespace pk
