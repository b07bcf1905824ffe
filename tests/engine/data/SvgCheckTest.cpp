// Which SVG texts the game refuses to draw: every shipped picture passes, and
// each kind of damage a file may come to (cut short, a number that is no
// number, a broken tag) is found, with the reason said.

#include "engine/data/SvgCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace pk {
namespace {

// Mixes spellings the checker has to accept: offsets as a percentage and as a bare 1, a number
// with no leading zero (.5), an exponent (1.5e0), a px unit inside a style, and arcs with spaces
// or commas between their numbers. The damage cases below search this text for exact pieces, so an
// edit here has to keep them.
constexpr const char* kGood =
    R"x(<?xml version="1.0" encoding="UTF-8"?>)x"
    "\n<!-- a disc and its shadow -->\n"
    R"x(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)x"
    R"x(<defs><linearGradient id="g" gradientTransform="rotate(90)">)x"
    R"x(<stop offset="0%" stop-color="#fff"/><stop offset="1" stop-opacity=".5"/>)x"
    R"x(</linearGradient></defs>)x"
    R"x(<ellipse cx="50" cy="90" rx="40" ry="6" fill="#000" fill-opacity="0.2"/>)x"
    R"x(<path d="M10,50a40 40 0 1 0 80 0A40,40,0,1,1,10,50z" style="fill:url(#g); stroke-width: 2px"/>)x"
    R"x(<g transform="translate(5 -5) scale(1.5e0)"><text x="1" y="2">Hi &amp; bye</text></g>)x"
    "</svg>\n";

TEST(SvgCheck, AWholePictureIsDrawable) {
    // The message dereferences an optional that is empty on success; gtest evaluates the streamed
    // part only when the comparison fails, and then there is a text to show.
    EXPECT_EQ(svgDamage(kGood), std::nullopt) << *svgDamage(kGood);
}

TEST(SvgCheck, DamageIsFoundAndSaid) {
    const std::string good = kGood;
    struct Case {
        const char* what;
        std::string text;
        const char* said;
    };
    // Swaps the first occurrence of from in a copy of good. The piece has to be there: otherwise
    // find gives npos and replace throws std::out_of_range.
    auto with = [&good](const char* from, const char* to) {
        std::string s = good;
        s.replace(s.find(from), std::string(from).size(), to);
        return s;
    };
    // A style declaration is expected back in attribute form, hence stroke-width="wide". 1e999 is
    // spelt like a number but overflows a double. With its quote missing, the value of fill runs
    // on to the quote that opens fill-opacity's value.
    const Case cases[] = {
        {"cut at half", good.substr(0, good.size() / 2), "the file ends"},
        {"cut at 95 %", good.substr(0, good.size() * 95 / 100), "the file ends"},
        {"only its header", good.substr(0, good.find("<defs>")), "the file ends before </svg>"},
        {"an opacity of NaN", with("fill-opacity=\"0.2\"", "fill-opacity=\"NaN\""),
         "fill-opacity=\"NaN\""},
        {"an infinite radius", with("rx=\"40\"", "rx=\"1e999\""), "rx=\"1e999\""},
        {"two decimal points", with("cy=\"90\"", "cy=\"9.0.1\""), "cy=\"9.0.1\""},
        {"a word in a path", with("M10,50", "M10,fifty"), "d=\"M10,fifty"},
        {"a word in a style", with("stroke-width: 2px", "stroke-width: wide"),
         "stroke-width=\"wide\""},
        {"a word in a transform", with("scale(1.5e0)", "scale(big)"), "transform="},
        {"a viewBox of words", with("0 0 100 100", "0 0 a b"), "viewBox="},
        {"a tag closed by another", with("</g>", "</defs>"), "</defs> closes <g>"},
        {"a quote missing", with("fill=\"#000\"", "fill=\"#000"), "<ellipse> has a malformed"},
        {"not a picture", "<html><body/></html>", "not <svg>"},
        {"empty", "", "no <svg> element"},
        {"text after the picture", good + "trailing", "text after the end of <svg>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<std::string> damage = svgDamage(c.text);
        // Ends the test when nothing was found, since the next line dereferences damage.
        ASSERT_TRUE(damage);
        EXPECT_NE(damage->find(c.said), std::string::npos) << *damage;
    }
}

TEST(SvgCheck, EveryShippedPictureIsDrawable) {
    int seen = 0;
    for (const char* folder : {"/data/art", "/tests/data/art", "/examples"}) {
        std::filesystem::path root = std::string(PK_SOURCE_DIR) + folder;
        if (!std::filesystem::exists(root)) continue;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
            if (e.path().extension() != ".svg") continue;
            std::ifstream in(e.path(), std::ios::binary);
            // A file that cannot be opened reads as an empty text, which counts as damaged, so it
            // fails below.
            std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            EXPECT_EQ(svgDamage(text), std::nullopt) << e.path() << ": " << *svgDamage(text);
            ++seen;
        }
    }
    // Absent folders are skipped above, so without this floor a wrong source path would check
    // nothing and still pass.
    EXPECT_GT(seen, 300);
}

} // namespace
} // namespace pk
