// The options a grown-up can read about: --help prints one line for each, the
// README lists the same ones with the same words, and each one is understood.

#include "app/Options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace pk {
namespace {

struct Row {
    std::string option, what;
    bool operator==(const Row&) const = default;
};

std::string spelled(const OptionLine& o) {
    std::string s(o.flag);
    if (!o.value.empty()) s += " " + std::string(o.value);
    return s;
}

TEST(Options, TheReadmeListsEveryOptionWithTheHelpsWords) {
    std::ifstream readme(PK_SOURCE_DIR "/README.md");
    ASSERT_TRUE(readme);
    std::vector<Row> listed;
    const std::regex row(R"(^\| `(--[^`]+)` \| (.+) \|$)");
    for (std::string line; std::getline(readme, line);)
        if (std::smatch m; std::regex_match(line, m, row)) listed.push_back({m[1], m[2]});
    std::vector<Row> help;
    for (const OptionLine& o : optionLines())
        help.push_back({spelled(o), std::string(o.what)});
    EXPECT_EQ(listed, help) << "README.md's table of options and --help must say the same";
}

TEST(Options, HelpPrintsALineForEveryOption) {
    std::string text = usage();
    for (const OptionLine& o : optionLines()) {
        std::string line = "  " + spelled(o);
        EXPECT_NE(text.find(line), std::string::npos) << line;
        EXPECT_NE(text.find(std::string(o.what) + "\n"), std::string::npos) << o.what;
    }
}

TEST(Options, EveryListedOptionIsUnderstood) {
    for (const OptionLine& o : optionLines()) {
        SCOPED_TRACE(std::string(o.flag));
        std::vector<std::string> args{std::string(o.flag)};
        if (o.value == "WxH")
            args.emplace_back("1024x768");
        else if (o.value == "N")
            args.emplace_back("30");
        else if (!o.value.empty())
            args.emplace_back("x");
        // Each one beside what it may need: a harness run, its script.
        if (o.flag != "--help") {
            if (o.flag != "--headless") args.insert(args.begin(), "--headless");
            if (o.flag != "--script") args.insert(args.end(), {"--script", "-"});
        }
        EXPECT_NO_THROW(parseOptions(args));
    }
}

} // namespace
} // namespace pk
