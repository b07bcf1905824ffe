// The one table of known settings: the shipped files hold only its keys, a
// file with any other key is refused naming the file and the key, and the
// settings documentation lists the same keys with the same words.

#include "../ScratchFolder.h"

#include "app/SettingKeys.h"
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace pk {
namespace {

// Checks names only: refuseUnknownSettings() has to accept both files as they are loaded from the
// source folder.
TEST(SettingKeys, TheShippedFilesHoldOnlyKnownKeys) {
    for (const char* file : {"/data/settings.json", "/tests/data/settings.json"}) {
        SCOPED_TRACE(file);
        EXPECT_NO_THROW(refuseUnknownSettings(Settings::load(std::string(PK_SOURCE_DIR) + file)));
    }
}

TEST(SettingKeys, AnyOtherKeyIsRefusedNamingTheFileAndTheKey) {
    test::ScratchFolder scratch{"pk-setting-keys-"};
    struct Case {
        const char* text;
        const char* key;
    };
    // Nested keys are reported as a dotted path. The cases cover a misspelling, a wrong capital
    // inside ads, an object placed under urls.storePage, and an empty key, which is named as ''.
    for (Case c : {Case{R"({"font": "", "idelHint": 6})", "idelHint"},
                   Case{R"({"ads": {"mode": "test", "Fill": "always"}})", "ads.Fill"},
                   Case{R"({"urls": {"storePage": {"en": "https://x"}}})", "urls.storePage.en"},
                   Case{R"({"font": "", "": 1})", ""}}) {
        SCOPED_TRACE(c.text);
        const std::string path = (scratch.path() / "settings.json").string();
        std::ofstream(path, std::ios::binary) << c.text;
        const Settings s = Settings::load(path);
        try {
            refuseUnknownSettings(s);
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& e) {
            // rfind() with position 0 matches only at the start, so the message must begin with
            // the file and key, while whatever follows is left open.
            EXPECT_EQ(
                std::string(e.what()).rfind(path + ": key '" + c.key + "': no such setting", 0), 0u)
                << e.what();
        }
    }
}

TEST(SettingKeys, TheDocumentationListsEveryKnownKeyInTheTablesOrder) {
    std::ifstream in(std::string(PK_SOURCE_DIR) + "/docs/settings.md");
    ASSERT_TRUE(in);
    std::vector<std::pair<std::string, std::string>> documented;
    for (std::string line; std::getline(in, line);) {
        // Takes only table rows whose first cell is in code quotes, so headings, prose and the
        // table's header are skipped.
        if (!line.starts_with("| `")) continue;
        const auto keyEnd = line.find("` | ");
        ASSERT_NE(keyEnd, std::string::npos) << line;
        ASSERT_TRUE(line.ends_with(" |")) << line;
        // Cuts out the two cells. The key starts after 3 characters, the separator takes 4 and the
        // row's end takes 2, hence size - keyEnd - 6. A row with the key fit and the meaning how
        // has 15 characters and keyEnd 6, which leaves 3 characters from position 10.
        documented.emplace_back(line.substr(3, keyEnd - 3),
                                line.substr(keyEnd + 4, line.size() - keyEnd - 6));
    }
    std::vector<std::pair<std::string, std::string>> known;
    for (const KnownSetting& k : knownSettings())
        known.emplace_back(std::string(k.key), std::string(k.meaning));
    // Comparing the whole lists also catches a different order, a missing row and a repeated one.
    EXPECT_EQ(documented, known) << "docs/settings.md and src/app/SettingKeys.cpp differ";
}

} // namespace
} // namespace pk
