// A card that comes up by itself over something the child is about to tap lets
// that tap through until it has stood still and whole on the screen for its
// settle time; then it takes its own taps, and a slide starts the wait again.

#include "CoreFixture.h"

#include "core/CoreScripts.h"
#include "core/TapGuard.h"
#include "engine/input/HitTest.h"

namespace pk {
namespace {

struct Taps : Script {
    int coins = 0, rate = 0;
    void Coins() { ++coins; }
    void Rate() { ++rate; }
};

class CardOverCoins : public test::CoreFixture {
protected:
    CardOverCoins() {
        registerCoreScripts(ScriptRegistry::shared());
        ScriptRegistry::shared()
            .add<Taps>("Taps")
            .method("Coins", &Taps::Coins)
            .method("Rate", &Taps::Rate);
        SceneObject& host = scene().create("host");
        taps = &host.add<Taps>();
        button(sprite("coins"), host, "Coins", 0);
        card = &sprite("card");
        card->setActive(false);
        card->add<TapGuard>();
        button(scene().create("rate", card), host, "Rate", 10);
        frames(1);
    }
    void button(SceneObject& o, SceneObject& target, const char* method, int order) {
        o.sprite = Sprite{};
        o.sprite->order = order;
        o.box2dHit = Box2DHit{};
        o.button = Button{.target = &target, .method = method};
    }
    void tap() {
        engine.pointer().press(engine.camera().worldToScreen({0, 0}));
        frames(1);
        engine.pointer().release();
        frames(1);
    }
    Taps* taps = nullptr;
    SceneObject* card = nullptr;
};

TEST_F(CardOverCoins, ATapAsTheCardComesUpReachesTheCoinsUnderIt) {
    card->setActive(true);
    tap();
    EXPECT_EQ(taps->coins, 1);
    EXPECT_EQ(taps->rate, 0);
}

TEST_F(CardOverCoins, AfterHalfASecondStillOnScreenTheCardTakesTheTap) {
    card->setActive(true);
    frames(25); // under the half second: still passes through
    EXPECT_NE(pick(scene(), {0, 0}, {0, 0}), &scene().find("rate"));
    frames(10);
    tap();
    EXPECT_EQ(taps->rate, 1);
    EXPECT_EQ(taps->coins, 0);
}

TEST_F(CardOverCoins, ACardThatSlidesOrComesBackWaitsAgain) {
    card->setActive(true);
    frames(40);
    ASSERT_EQ(pick(scene(), {0, 0}, {0, 0}), &scene().find("rate"));
    // Sliding a little: the wait starts again from where it stops.
    card->setLocalPosition({0.2f, 0, 0});
    frames(1);
    EXPECT_EQ(pick(scene(), {0, 0}, {0, 0}), &scene().find("coins"));
    frames(40);
    EXPECT_EQ(pick(scene(), {0, 0}, {0, 0}), &scene().find("rate"));
    // Put away and shown again: a fresh half second.
    card->setActive(false);
    frames(3);
    card->setActive(true);
    tap();
    EXPECT_EQ(taps->coins, 1);
    EXPECT_EQ(taps->rate, 0);
}

TEST_F(CardOverCoins, ACardPartlyOffTheScreenIsNotYetOnIt) {
    card->setLocalPosition({0, 3.5f, 0}); // its lower half shows, the rest is above
    card->setActive(true);
    frames(60);
    EXPECT_TRUE(touchesHeld(scene().find("rate")));
    card->setLocalPosition({0, 0, 0});
    frames(40);
    EXPECT_FALSE(touchesHeld(scene().find("rate")));
}

} // namespace
} // namespace pk
