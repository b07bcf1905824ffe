// The game's words checked at start, through the real binary on a data folder
// of its own: a key missing from one language, or a text too wide for its box
// in the font that draws it, stops the start with exit status 2 and a message
// naming the language and the key; words that fit start the game.

#include "../DataIndexFile.h"
#include "../ScratchFolder.h"
#include "Shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace pk {
namespace {

namespace fs = std::filesystem;

using test::Exit;
using test::shell;

const char* const kCodes[] = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "tr", "ru"};

class WordsStartup : public ::testing::Test {
protected:
    test::ScratchFolder scratch{"pk-words-"};
    const fs::path& dir = scratch.path();

    void SetUp() override {
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "lang");
        fs::copy_file(fs::path(PK_SOURCE_DIR) / "tests/data/settings.json", dir / "settings.json");
        // One sign whose words must fit 3 world units at letters 0.5 high.
        std::ofstream(dir / "scenes/Words.json")
            << R"({"name": "Words", "objects": [{"name": "Main Camera", "camera": {"zoom": 1}},
                  {"name": "sign", "textMesh": {"text": "Hello", "key": "hello", "box": 3,
                   "size": 0.5}}]})";
        for (const char* code : kCodes)
            writeLanguage(code, {{"hello", "Hello"}, {"bye", "Bye"}});
    }
    void writeLanguage(const std::string& code, const std::map<std::string, std::string>& texts) {
        std::ofstream out(dir / "lang" / (code + ".json"));
        out << "{\"name\": \"" << code << "\", \"texts\": {";
        const char* comma = "";
        for (const auto& [key, text] : texts) {
            out << comma << "\"" << key << "\": \"" << text << "\"";
            comma = ", ";
        }
        out << "}}";
    }
    /// Passes when the sign reads Spanish; `locale` is the system's language.
    Exit start(const std::string& args = "", const std::string& locale = "en_GB.UTF-8") const {
        test::writeDataIndex(dir); // after the case has written its files
        return shell("cd '" + dir.string() + "' && echo 'expect text sign \"Hola\"' | " +
                     "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=" + locale +
                     " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 '" + PK_GAME_BINARY +
                     "' --headless --data '" + dir.string() + "' --scene Words --script - " + args +
                     " 2>&1");
    }
};

TEST_F(WordsStartup, AMissingKeyOrAnOverlongTextStopsTheStartNamingLanguageAndKey) {
    struct Case {
        const char* what;
        const char* code;
        std::map<std::string, std::string> texts;
        std::string message;
    };
    const Case cases[] = {
        {"a key missing",
         "ru",
         {{"hello", "Привет"}},
         "lang/ru.json: language 'ru': missing key 'bye'"},
        {"a key only one language has",
         "pl",
         {{"hello", "Cześć"}, {"bye", "Pa"}, {"hi", "Hej"}},
         "lang/pl.json: language 'pl': key 'hi' is not in 'en'"},
        {"a text wider than its box",
         "de",
         {{"hello", "Einen wunderschönen guten Tag"}, {"bye", "Tschüss"}},
         "language 'de': key 'hello': "},
        {"a Cyrillic text wider than its box",
         "ru",
         {{"hello", "Здравствуйте, дорогие друзья"}, {"bye", "Пока"}},
         "language 'ru': key 'hello': "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeLanguage(c.code, c.texts);
        Exit e = start();
        EXPECT_EQ(e.status, 2) << e.output;
        EXPECT_NE(e.output.find(c.message), std::string::npos) << e.output;
        if (std::string(c.what).find("wider") != std::string::npos) {
            EXPECT_NE(e.output.find("in Words /sign, whose box is 3.00"), std::string::npos)
                << e.output;
        }
        writeLanguage(c.code, {{"hello", "Hello"}, {"bye", "Bye"}});
    }
}

TEST_F(WordsStartup, WordsThatFitStartInTheLanguageChosen) {
    writeLanguage("es", {{"hello", "Hola"}, {"bye", "Adiós"}});
    std::ofstream(dir / "es.json") << R"({"language": "es"})";
    Exit e = start("--settings '" + (dir / "es.json").string() + "'");
    EXPECT_EQ(e.status, 0) << e.output;
    // Without the setting the system's language decides.
    EXPECT_EQ(start("", "en_GB.UTF-8").status, 1) << "English: the sign does not say Hola";
    Exit spanish = start("", "es_MX.UTF-8");
    EXPECT_EQ(spanish.status, 0) << spanish.output;
    EXPECT_EQ(start("", "sw_KE.UTF-8").status, 1) << "a language the game lacks: English";
    std::ofstream(dir / "xx.json") << R"({"language": "xx"})";
    Exit refused = start("--settings '" + (dir / "xx.json").string() + "'");
    EXPECT_EQ(refused.status, 2) << refused.output;
    EXPECT_NE(refused.output.find("key 'language': expected \"auto\" or one of en, es"),
              std::string::npos)
        << refused.output;
}

} // namespace
} // namespace pk
