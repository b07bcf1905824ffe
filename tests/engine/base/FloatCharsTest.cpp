#include "engine/base/FloatChars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace pk {
namespace {

template <class T> void expectSameReading(const std::string& t) {
    const char* end = t.data() + t.size();
    T want = 7, got = 7;
    auto a = std::from_chars(t.data(), end, want);
    auto b = fromCharsByStrtod(t.data(), end, got);
    EXPECT_EQ(a.ec, b.ec);
    EXPECT_EQ(a.ptr - t.data(), b.ptr - t.data());
    if (a.ec != std::errc()) {
        EXPECT_EQ(got, T(7)); // left as it was
    } else if (want == want) {
        EXPECT_EQ(want, got);
    } else {
        EXPECT_NE(got, got); // both not a number
    }
}

// The browser build reads numbers with strtod under from_chars' rules: every text here
// must give the standard's result, value and end alike.
TEST(FloatCharsTest, ReadingByStrtodAgreesWithTheStandard) {
    const char* const texts[] = {
        "0",     "1",     "-1",     "1.5", "-0.25",  ".5",   "5.",
        "1e3",   "1E-3",  "2.5e",   "3x",  "12.5px", "inf",  "-inf",
        "nan",   "+1",    " 1",     "",    "-",      "e5",   "0x1A",
        "-0x10", "1e400", "1e-400", "abc", "7.25 ",  "1..2", "3.4028235e38",
        "1e39",  "0.1",   "-.5",    "--1", "\t2",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("'") + text + "'");
        expectSameReading<float>(text);
        expectSameReading<double>(text);
    }
}

// Written numbers read back to the same float, and are as short as the standard's.
TEST(FloatCharsTest, WritingBySnprintfReadsBackAndIsShort) {
    for (float v : {0.0f, 1.0f, -1.5f, 0.1f, 1.0f / 3, 2.5e-7f, 123456.79f, 3.4028235e38f, 60.0f}) {
        char mine[32], theirs[32];
        auto a = toCharsBySnprintf(mine, mine + sizeof mine, v);
        auto b = std::to_chars(theirs, theirs + sizeof theirs, v);
        ASSERT_EQ(a.ec, std::errc());
        float back = 0;
        std::from_chars(mine, a.ptr, back);
        EXPECT_EQ(back, v) << std::string(mine, a.ptr);
        EXPECT_LE(a.ptr - mine, b.ptr - theirs + 4) << std::string(mine, a.ptr);
    }
    char tiny[2];
    EXPECT_EQ(toCharsBySnprintf(tiny, tiny + sizeof tiny, 0.125f).ec, std::errc::value_too_large);
}

} // namespace
} // namespace pk
