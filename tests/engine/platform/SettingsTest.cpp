/*
 * Checks how settings are loaded from a base JSON file with an optional override laid over it, and
 * how they are then read by dotted paths such as ads.display.appId. The fixture writes a fresh
 * base file for each of its tests; a test adds an override or a broken file beside it, loads, and
 * either reads values back or catches the SettingsError and searches its text for the file, the
 * key and the reason. An empty override path means there is none. The last test needs no fixture,
 * as it loads the file shipped with the game.
 */
#include "engine/platform/Settings.h"
#include "../../ScratchFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace pk {
namespace {

namespace fs = std::filesystem;

// A small base file like the game's, and a place for override files next to it.
class SettingsTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers, so scratch and dir are ready by the time write
    // uses them.
    SettingsTest() {
        // Holds a string, a boolean, a fraction, a whole number, an array and objects two deep, so
        // that the tests can set each kind against a wrong one.
        base = write("settings.json", R"({
            "font": "",
            "parentalGate": true,
            "volume": 0.5,
            "lives": 3,
            "levels": [1, 2, 3],
            "ads": {"mode": "test", "fill": "always",
                    "display": {"appId": "base-app", "bannerId": "base-banner"}}
        })");
    }
    std::string write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is handed to load. Writing the same name again replaces the old content.
        std::ofstream((dir / name).string(), std::ios::binary) << text;
        return (dir / name).string();
    }
    // The SettingsError message from f, or "" when it did not throw one.
    template <class F> static std::string errorFrom(F&& f) {
        try {
            f();
        } catch (const SettingsError& e) {
            // Other exception types are not caught: they leave the helper and fail the test.
            return e.what();
        }
        return "";
    }
    // Has to stay above dir, which is bound to its path: members are initialised in the order they
    // are declared.
    test::ScratchFolder scratch{"pk-settings-"};
    const fs::path& dir = scratch.path();
    std::string base;
};

TEST_F(SettingsTest, OverrideReplacesOnlyTheKeysItNames) {
    // Names keys at three depths. For ads.display only bannerId is given, so the merge has to go
    // down into both objects; replacing ads or display whole would lose mode or appId.
    const std::string over = write("over.json", R"({
        "volume": 1,
        "levels": [9],
        "ads": {"fill": "never", "display": {"bannerId": "real-banner"}}
    })");
    const Settings s = Settings::load(base, over);
    EXPECT_EQ(s.string("ads.fill"), "never");
    EXPECT_EQ(s.string("ads.display.bannerId"), "real-banner");
    // Siblings at every level keep the base values.
    EXPECT_EQ(s.string("ads.mode"), "test");
    EXPECT_EQ(s.string("ads.display.appId"), "base-app");
    EXPECT_TRUE(s.boolean("parentalGate"));
    EXPECT_EQ(s.integer("lives"), 3);
    // A whole number may replace a fractional one: both are numbers.
    EXPECT_DOUBLE_EQ(s.number("volume"), 1.0);
    // Only the presence of the array is checked here, not which of the two lists won.
    EXPECT_TRUE(s.has("levels"));
}

TEST_F(SettingsTest, WithoutOverrideTheBaseIsUsedAsIs) {
    const Settings s = Settings::load(base, "");
    // An empty string is a value like any other, not a missing key.
    EXPECT_EQ(s.string("font"), "");
    EXPECT_DOUBLE_EQ(s.number("volume"), 0.5);
    // A whole number can be read as a fractional one; the other way round, integer refuses 0.5, as
    // a later test shows.
    EXPECT_DOUBLE_EQ(s.number("lives"), 3.0);
    // True for an object too, not just for plain values.
    EXPECT_TRUE(s.has("ads.display"));
    EXPECT_FALSE(s.has("ads.display.rewardedId"));
    EXPECT_FALSE(s.has("font.size")); // through a string
    EXPECT_FALSE(s.has(""));
    // The trailing dot asks for a key with an empty name inside ads, which does not exist although
    // ads does.
    EXPECT_FALSE(s.has("ads."));
}

TEST_F(SettingsTest, BadOverridesAreRefusedNamingFileAndKey) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> inMessage;
    };
    // An override may change values but neither add keys nor change a value's type. Nested keys
    // are expected with their whole path, so the typo bannerID is reported as
    // 'ads.display.bannerID'.
    const Case cases[] = {
        {"malformed JSON", R"({"ads": {"fill": "never",}})", {"over.json", "not valid JSON"}},
        {"not an object", R"(["ads"])", {"over.json", "object"}},
        {"string where the base has a boolean",
         R"({"parentalGate": "yes"})",
         {"over.json", "'parentalGate'", "expected a boolean", "got a string"}},
        {"number where the base has a string",
         R"({"ads": {"fill": 1}})",
         {"over.json", "'ads.fill'", "expected a string"}},
        {"plain value where the base has an object",
         R"({"ads": {"display": "x"}})",
         {"over.json", "'ads.display'", "expected an object"}},
        {"null for a string", R"({"font": null})", {"over.json", "'font'", "got null"}},
        {"unknown top-level key", R"({"fonts": "x"})", {"over.json", "'fonts'", "no such setting"}},
        {"unknown nested key (a typo)",
         R"({"ads": {"display": {"bannerID": "x"}}})",
         {"over.json", "'ads.display.bannerID'", "no such setting"}},
        {"key inside a plain value", R"({"lives": {"max": 3}})", {"over.json", "'lives'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string over = write("over.json", c.text);
        const std::string message = errorFrom([&] { Settings::load(base, over); });
        // An empty message means that load took the override; stopping here says so plainly before
        // the parts are searched for.
        ASSERT_FALSE(message.empty()) << "accepted";
        for (const std::string& part : c.inMessage)
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

TEST_F(SettingsTest, UnusableBaseFilesAreRefusedNamingTheFile) {
    struct Case {
        const char* what;
        const char* text; // nullptr: the file does not exist
        const char* inMessage;
    };
    // The truncated text stops inside a string. 1e309 is valid JSON but above the largest double,
    // about 1.8e308. The deep nest has an array at its top, yet the depth is the complaint
    // expected, not the lack of an object.
    const Case cases[] = {
        {"missing file", nullptr, "cannot be read"},
        {"empty file", "", "not valid JSON"},
        {"truncated", R"({"font": ")", "not valid JSON"},
        {"comments", "{\"font\": \"\" // system font\n}", "not valid JSON"},
        {"a bare value", "true", "object"},
        {"a key given twice (the last would win)",
         R"({"parentalGate": true, "parentalGate": false})", "key 'parentalGate' appears twice"},
        {"a key given twice in a nested object", R"({"ads": {"mode": "test", "mode": "off"}})",
         "key 'mode' appears twice"},
        {"a number beyond double range", R"({"volume": 1e309})", "number overflow"},
        {"nested without end",
         "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
         "]]]]]]]]]]]]",
         "nested deeper than 32 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path =
            c.text ? write("broken.json", c.text) : (dir / "nowhere.json").string();
        const std::string message = errorFrom([&] { Settings::load(path, ""); });
        // Also fails when nothing was thrown, since a path is never found in an empty message.
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(c.inMessage), std::string::npos) << message;
    }
    // A missing override is as much an error as a missing base.
    const std::string message =
        errorFrom([&] { Settings::load(base, (dir / "typo.json").string()); });
    EXPECT_NE(message.find("typo.json"), std::string::npos) << message;
}

TEST_F(SettingsTest, GettersRefuseMissingKeysAndOtherTypes) {
    const std::string over = write("over.json", R"({"ads": {"fill": "never"}})");
    const Settings s = Settings::load(base, over);
    struct Case {
        const char* what;
        // The lambdas hold s by reference and run only in the loop below, while s is still alive.
        std::function<void()> get;
        std::vector<std::string> inMessage;
    };
    // A key found nowhere is reported against the base file, while a value of the wrong type is
    // reported against the file it came from: ads.fill was set by the override, so over.json is
    // named. A path that leads through a string, such as font.name, counts as missing.
    const Case cases[] = {
        {"missing", [&] { s.string("ads.colour"); }, {"settings.json", "'ads.colour'", "missing"}},
        {"missing below a string", [&] { s.string("font.name"); }, {"'font.name'", "missing"}},
        {"string as boolean", [&] { s.boolean("font"); }, {"'font'", "expected a boolean"}},
        {"boolean as string", [&] { s.string("parentalGate"); }, {"expected a string"}},
        {"object as string", [&] { s.string("ads"); }, {"'ads'", "got an object"}},
        {"string as number", [&] { s.number("ads.mode"); }, {"'ads.mode'", "expected a number"}},
        {"fraction as integer", [&] { s.integer("volume"); }, {"'volume'", "whole number"}},
        {"string as integer", [&] { s.integer("font"); }, {"'font'", "whole number"}},
        {"overridden value names the override",
         [&] { s.integer("ads.fill"); },
         {"over.json", "'ads.fill'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = errorFrom(c.get);
        ASSERT_FALSE(message.empty()) << "no error";
        for (const std::string& part : c.inMessage)
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

TEST_F(SettingsTest, IntegerRefusesNumbersOutsideIntRange) {
    // The limits of a 32-bit int themselves, and values beyond them on both sides.
    const std::string path = write("numbers.json", R"({"big": 3000000000, "small": -3000000000,
        "huge": 1e300, "max": 2147483647, "min": -2147483648, "wholeFloat": 4.0})");
    const Settings s = Settings::load(path);
    EXPECT_EQ(s.integer("max"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(s.integer("min"), -2147483647 - 1);
    // What counts is the value, not the spelling: 4.0 has no fraction and is accepted.
    EXPECT_EQ(s.integer("wholeFloat"), 4);
    for (const char* key : {"big", "small", "huge"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(errorFrom([&] { s.integer(key); }).find("range"), std::string::npos);
        // The same key still reads as a number, so the refusal belongs to integer and not to
        // loading.
        EXPECT_NO_THROW(s.number(key));
    }
}

// The shipped file must hold every setting the game reads, with the right type.
TEST(GameSettings, ShippedFileHasEveryKeyTheGameReads) {
    const Settings s = Settings::load(std::string(PK_SOURCE_DIR) + "/data/settings.json");
    // Presence and type are what this loop checks; an empty string passes. A string setting newly
    // read by the game should be added here.
    for (const char* key :
         {"font", "urls.storePage", "urls.privacyPolicy", "ads.mode", "ads.fill",
          "ads.display.appId", "ads.display.bannerId", "ads.display.interstitialId",
          "ads.display.rewardedId", "ads.video.gameId", "ads.interstitial.appId",
          "ads.interstitial.signature", "analytics.gameKey", "analytics.secretKey"}) {
        SCOPED_TRACE(key);
        EXPECT_NO_THROW(s.string(key));
    }
    // From here on the shipped values themselves are pinned, so changing one of them in the file
    // means changing this test.
    EXPECT_TRUE(s.boolean("parentalGate"));
    EXPECT_TRUE(s.boolean("ads.video.testMode"));
    EXPECT_EQ(s.string("font"), "");
    // An empty address would pass the loop above but fails here.
    for (const char* key : {"urls.storePage", "urls.privacyPolicy"})
        EXPECT_TRUE(s.string(key).starts_with("https://")) << key;
}

} // namespace
} // namespace pk
