#include "frontend/ParentGate.h"
#include "FrontendFixture.h"

namespace pk {
namespace {

constexpr const char* kPage = "https://example.com/page";

class GrownUpsGate : public test::FrontendFixture {
protected:
    // The gate as its include builds it: switched off, ten number keys (interface
    // buttons calling Digit with themselves), the words and the ticks.
    GrownUpsGate() {
        SceneObject& root = scene().create("parentGate");
        root.ui = true;
        gate = &root.add<ParentGate>();
        for (int d = 0; d < 10; ++d) {
            SceneObject& key = button("gateKey" + std::to_string(d), true, &root);
            key.ui = true;
            key.setLocalPosition({-4.5f + d, -1, 0});
            key.button->target = &root;
            key.button->method = "Digit";
            key.button->argument = &key;
            gate->Digits.push_back(&key);
        }
        for (int i = 1; i <= ParentGate::kDigits; ++i) {
            SceneObject& word = scene().create("gateWord" + std::to_string(i), &root);
            word.textMesh = TextMesh{};
            picture("gateTick" + std::to_string(i), &root, false);
        }
        root.setActive(false);
        frames(1);
    }
    bool shown() { return scene().findAll("parentGate")[0]->activeSelf(); }
    SceneObject& key(int digit) { return *gate->Digits[static_cast<std::size_t>(digit)]; }
    int right(int place) { return gate->question()[static_cast<std::size_t>(place)]; }
    int wrong(int place) { return (right(place) + 1) % 10; }
    Vec2 screenOf(SceneObject& o) {
        Vec3 p = o.worldPosition();
        return engine.viewport().designToScreen({p.x, p.y});
    }
    ParentGate* gate = nullptr;
};

TEST_F(GrownUpsGate, TheRightNumbersInOrderOpenThePageOnceAndCloseTheCard) {
    ParentGate::openOutside(scene(), kPage);
    ASSERT_TRUE(shown());
    for (int place = 0; place < ParentGate::kDigits; ++place) {
        EXPECT_TRUE(opened.empty()) << "after " << place << " numbers";
        gate->Digit(&key(right(place)));
        if (place + 1 < ParentGate::kDigits) {
            EXPECT_TRUE(scene().find("gateTick" + std::to_string(place + 1)).sprite->visible);
        }
    }
    EXPECT_EQ(opened, std::vector<std::string>{kPage});
    EXPECT_FALSE(shown());
    gate->Digit(&key(right(0))); // a late tap on a closed card
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(GrownUpsGate, OneWrongNumberAtAnyPlaceClosesTheCardAndOpensNothing) {
    for (int failAt = 0; failAt < ParentGate::kDigits; ++failAt) {
        ParentGate::openOutside(scene(), kPage);
        for (int place = 0; place < failAt; ++place)
            gate->Digit(&key(right(place)));
        gate->Digit(&key(wrong(failAt)));
        EXPECT_FALSE(shown()) << "wrong at place " << failAt;
        // The rest of the right answer, tapped on a closed card, counts for nothing.
        for (int place = failAt; place < ParentGate::kDigits; ++place)
            gate->Digit(&key(right(place)));
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(GrownUpsGate, EachAskSpellsAFreshQuestionInWordsWithNoTicksLeftOver) {
    ParentGate::openOutside(scene(), kPage);
    gate->Digit(&key(right(0)));
    gate->Close();
    ParentGate::openOutside(scene(), kPage);
    for (int i = 1; i <= ParentGate::kDigits; ++i) {
        EXPECT_EQ(scene().find("gateWord" + std::to_string(i)).textMesh->text,
                  digitWord(right(i - 1)));
        EXPECT_FALSE(scene().find("gateTick" + std::to_string(i)).sprite->visible) << i;
    }
    // The first tap of the new question is checked against its first number.
    gate->Digit(&key(wrong(0)));
    EXPECT_FALSE(shown());
    EXPECT_TRUE(opened.empty());
}

// The corner's way through: the right answer runs what was asked for, once, and
// opens no page; a wrong one or a close drops it, so a later right answer to a
// fresh question for a page does not open the corner.
TEST_F(GrownUpsGate, TheRightAnswerRunsWhatWasAskedOnceAndAWrongOneDropsIt) {
    int ran = 0;
    gate->AskThen([&ran] { ++ran; });
    ASSERT_TRUE(shown());
    for (int place = 0; place < ParentGate::kDigits; ++place)
        gate->Digit(&key(right(place)));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(shown());
    gate->Digit(&key(right(0)));
    EXPECT_EQ(ran, 1) << "a late tap on a closed card";

    gate->AskThen([&ran] { ++ran; });
    gate->Digit(&key(wrong(0)));
    EXPECT_FALSE(shown());
    ParentGate::openOutside(scene(), kPage);
    for (int place = 0; place < ParentGate::kDigits; ++place)
        gate->Digit(&key(right(place)));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(opened, std::vector<std::string>{kPage});
}

// Holding the first right key and sliding over the others is one touch that
// never lifts on the key it began on: no number is entered at all.
TEST_F(GrownUpsGate, AFingerHeldDownAndSlidOverTheRightKeysEntersNothing) {
    ParentGate::openOutside(scene(), kPage);
    frames(1);
    engine.pointer().press(screenOf(key(right(0))));
    frames(120);
    for (int place = 1; place < ParentGate::kDigits; ++place) {
        engine.pointer().moveTo(screenOf(key(right(place))));
        frames(30);
    }
    // Let go away from the first key: the question may end on the digit it began
    // with, and lifting on the key a touch began on is a tap.
    engine.pointer().moveTo(screenOf(key(wrong(0))));
    frames(1);
    engine.pointer().release();
    frames(1);
    EXPECT_TRUE(shown());
    for (int i = 1; i <= ParentGate::kDigits; ++i)
        EXPECT_FALSE(scene().find("gateTick" + std::to_string(i)).sprite->visible);
    // Real taps then work as usual.
    for (int place = 0; place < ParentGate::kDigits; ++place) {
        engine.pointer().press(screenOf(key(right(place))));
        frames(1);
        engine.pointer().release();
        frames(1);
    }
    EXPECT_EQ(opened, std::vector<std::string>{kPage});
}

TEST_F(GrownUpsGate, WithTheSettingOffTheDoorOpensStraightAway) {
    useSettings(false);
    ParentGate::openOutside(scene(), kPage);
    EXPECT_FALSE(shown());
    EXPECT_EQ(opened, std::vector<std::string>{kPage});
}

} // namespace
} // namespace pk
