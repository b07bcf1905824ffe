// Letters the main font lacks come from the stand-in font, one letter at a
// time: a Russian word is drawn and measured in DejaVu Sans inside a text
// otherwise in Comic Neue, and a broken UTF-8 byte is one replacement letter.

#include "engine/render/FontStack.h"
#include "engine/render/TextCache.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>

namespace pk {
namespace {

class FontStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        main = findFont("", "");
        fallbacks = fallbackFonts();
        if (main.find("ComicNeue") == std::string::npos || fallbacks.empty())
            GTEST_SKIP() << "needs fonts-comic-neue and fonts-dejavu-core";
    }
    void TearDown() override { TTF_Quit(); }
    std::vector<std::string> stack() const {
        std::vector<std::string> all{main};
        all.insert(all.end(), fallbacks.begin(), fallbacks.end());
        return all;
    }
    std::string main;
    std::vector<std::string> fallbacks;
};

TEST_F(FontStackTest, EachLetterComesFromTheFirstFontThatHasIt) {
    FontStack alone({main});
    FontStack both(stack());
    FontStack dejavu({fallbacks.front()});
    ASSERT_TRUE(alone.ok() && both.ok() && dejavu.ok());
    struct Case {
        const char* text;
        bool mainHasAll;
    };
    const Case cases[] = {
        {"Pizza Kitchen", true}, {"Pizzaküche", true}, {"Dorośli", true},
        {"Mutfağı", false},      {"Пицца", false},     {"Взрослые: 3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(alone.missingLetter(c.text) == 0, c.mainHasAll);
        EXPECT_EQ(both.missingLetter(c.text), 0u) << "the stand-in has every letter";
        SurfacePtr drawn = both.render(c.text, 40, SDL_Color{0, 0, 0, 255});
        ASSERT_TRUE(drawn);
        EXPECT_NEAR(drawn->w, both.width(c.text, 40), 2) << "measured as drawn";
    }
    // All-Cyrillic text is the stand-in's own width; Latin text the main font's.
    EXPECT_EQ(both.width("Пицца", 64), dejavu.width("Пицца", 64));
    EXPECT_EQ(both.width("Pizza", 64), alone.width("Pizza", 64));
    // Mixed: each part at its own font's width.
    EXPECT_NEAR(both.width("Pizza Пицца", 64),
                alone.width("Pizza ", 64) + dejavu.width("Пицца", 64), 2);
    // No face has it: named as missing.
    EXPECT_EQ(both.missingLetter("pizza \U0001F355"), U'\U0001F355');
}

TEST(Utf8, BrokenBytesBecomeOneReplacementEach) {
    EXPECT_EQ(decodeUtf8("aä"), U"aä");
    EXPECT_EQ(decodeUtf8("Ж\xD0"), U"Ж\uFFFD");
    EXPECT_EQ(decodeUtf8("\xFF"
                         "b"),
              U"\uFFFD"
              "b");
    EXPECT_EQ(decodeUtf8("\xE2\x82"
                         "c"),
              U"\uFFFD\uFFFD"
              "c");
}

} // namespace
} // namespace pk
