// The idle hint on a small kitchen: the offered flour and the bowl its drop rule
// names. When it shows, where its hand goes, and what holds it.
#include "InputFixture.h"

#include "engine/platform/Settings.h"
#include "input/IdleHint.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace pk {
namespace {

std::filesystem::path settingsFile(const std::string& json) {
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("pk-idle-hint-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << json;
    return file;
}

TEST(IdleHintSetting, IsSecondsFromZeroToTenMinutesAndDefaultsToSix) {
    struct Case {
        const char* json;
        float seconds; // below 0: refused
    } cases[] = {
        {R"({})", 6},
        {R"({"idleHint": 0})", 0},
        {R"({"idleHint": 2.5})", 2.5f},
        {R"({"idleHint": 600})", 600},
        {R"({"idleHint": -1})", -1},
        {R"({"idleHint": 601})", -1},
        {R"({"idleHint": "soon"})", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::filesystem::path file = settingsFile(c.json);
        Settings settings = Settings::load(file.string());
        if (c.seconds >= 0)
            EXPECT_FLOAT_EQ(idleHintSeconds(settings), c.seconds);
        else
            EXPECT_THROW(idleHintSeconds(settings), SettingsError);
        std::filesystem::remove(file);
    }
}

// A step holder that is busy for 10 s of game time after it starts.
struct BusyStep : Script {
    void start() override { Script::start(Busy(), "Busy"); }
    Sequence Busy() { co_await wait(10); }
};

class IdleHintTest : public test::InputFixture {
protected:
    IdleHintTest() {
        std::filesystem::path file = settingsFile(R"({"idleHint": 6})");
        settings = std::make_unique<Settings>(Settings::load(file.string()));
        std::filesystem::remove(file);
        engine.setSettings(settings.get());
        useScene("CreatingElements");
        spriteAt("yeastRect", {3, 1});
        offered("flour", {-3, 0});
        SceneObject& hand = scene().create("idleHand");
        hand.ui = true;
        hand.sprite = Sprite{};
        hint = &hand.add<IdleHint>();
        hint->steps = {"stepHolder"};
        scene().create("stepHolder");
        SceneObject& card = scene().create("card");
        card.setTag("card");
        card.setActive(false);
        frames(1);
    }
    ~IdleHintTest() override { engine.setSettings(nullptr); }
    void run(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }
    bool shown() { return scene().find("idleHand").sprite->visible; }
    Vec3 at() { return scene().find("idleHand").localPosition(); }

    std::unique_ptr<Settings> settings;
    IdleHint* hint = nullptr;
};

// The flour's box is 1 x 1 (breathing a little as it pulses): the fingertip holds it 0.175 right of
// and below its middle, and brings it so to the bowl's middle.
constexpr Vec3 kOnFlour{-2.825f, -0.175f, 0};
constexpr Vec3 kOnBowl{3.175f, 0.825f, 0};

TEST_F(IdleHintTest, AfterTheIdleTimeTheHandTakesTheOfferedObjectToItsTargetTwiceThenRests) {
    run(5.9f);
    EXPECT_FALSE(shown());
    run(0.2f);
    ASSERT_TRUE(shown());
    test::expectNear(at(), kOnFlour, 0.03f);
    run(1.9f); // pressed, then the glide of 1.4 s
    test::expectNear(at(), kOnBowl, 0.03f);
    run(0.9f); // lifts and fades there, then the second time from the flour
    test::expectNear(at(), kOnFlour, 0.03f);
    run(6); // the second glide, then it rests on the flour
    EXPECT_TRUE(shown());
    test::expectNear(at(), kOnFlour, 0.03f);
    EXPECT_FLOAT_EQ(scene().find("idleHand").sprite->color.a, 1);
}

TEST_F(IdleHintTest, ATouchACardABusyStepOrStoppedTimeHoldItAndStartTheCountAgain) {
    struct Case {
        const char* what;
        std::function<void()> hold, release;
    };
    // Each holds it for as long as it lasts (7 s and more here); then a whole count.
    auto stillHidden = [&] {
        run(7);
        EXPECT_FALSE(shown());
    };
    Case cases[] = {
        {"a touch",
         [&] {
             press({0, -3});
             release();
         },
         [] {}},
        {"a card", [&] { scene().findAll("card").front()->setActive(true); },
         [&] {
             stillHidden();
             scene().findAll("card").front()->setActive(false);
         }},
        {"a step's sequence", [&] { scene().find("stepHolder").add<BusyStep>(); },
         [&] {
             stillHidden();
             while (scene().find("stepHolder").get<BusyStep>()->busy()) // its 10 s
                 frames(1);
         }},
        {"the pause", [&] { engine.setTimeScale(0); },
         [&] {
             stillHidden();
             engine.setTimeScale(1);
         }},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(6.1f);
        ASSERT_TRUE(shown());
        c.hold();
        frames(1);
        EXPECT_FALSE(shown());
        c.release();
        run(5.9f);
        EXPECT_FALSE(shown());
        run(0.2f);
        EXPECT_TRUE(shown());
        test::expectNear(at(), kOnFlour, 0.03f);
        press({0, -3}); // a fresh count for the next case
        release();
    }
}

} // namespace
} // namespace pk
