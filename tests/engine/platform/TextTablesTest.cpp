// The language files: read and checked against the first language's keys, and
// looked up with a fallback for whatever they lack.

#include "engine/platform/TextTables.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace pk {
namespace {

namespace fs = std::filesystem;

class TextTablesTest : public ::testing::Test {
protected:
    test::ScratchFolder scratch{"pk-texts-"};
    // Opening the stream truncates the file, so a second write of the same code replaces the
    // first. The stream is a temporary: the text is flushed and the file closed when the statement
    // ends, before load() can read it.
    void write(const std::string& code, const std::string& text) {
        fs::create_directories(scratch.path() / "lang");
        std::ofstream(scratch.path() / "lang" / (code + ".json")) << text;
    }
    // The order matters: "en" comes first, so it is in use right after loading and its keys are
    // the ones "es" has to match.
    TextTables load() { return TextTables::load(scratch.path().string(), {"en", "es"}); }
};

TEST_F(TextTablesTest, LooksUpTheLanguageInUseWithAFallback) {
    write("en", R"({"name": "English", "texts": {"hi": "Hello", "cat": "cat"}})");
    write("es", R"({"name": "Español", "texts": {"hi": "Hola", "cat": "gato"}})");
    TextTables t = load();
    EXPECT_EQ(t.language(), "en");
    EXPECT_EQ(t.text("hi"), "Hello");
    EXPECT_TRUE(t.setLanguage("es"));
    EXPECT_EQ(t.text("hi"), "Hola");
    EXPECT_EQ(t.name("es"), "Español");
    EXPECT_FALSE(t.setLanguage("xx"));
    EXPECT_EQ(t.language(), "es") << "an unknown code changes nothing";
    EXPECT_EQ(t.text("dog", "fallback"), "fallback");
    EXPECT_EQ(t.textIn("en", "cat"), "cat");
    EXPECT_TRUE(t.hasKey("cat"));
    EXPECT_FALSE(t.hasKey("dog"));
    EXPECT_EQ(TextTables().text("hi", "own words"), "own words") << "no tables: the scene's words";
}

TEST_F(TextTablesTest, AFileThatDoesNotMatchStopsTheLoadNamingLanguageAndKey) {
    struct Case {
        const char* what;
        std::string es;
        std::string message;
    };
    // A sound file in every case, so whatever stops the load must come from "es".
    const std::string en = R"({"name": "English", "texts": {"hi": "Hello", "cat": "cat"}})";
    const Case cases[] = {
        {"a key missing", R"({"name": "Español", "texts": {"hi": "Hola"}})",
         "es.json: language 'es': missing key 'cat'"},
        {"a key too many",
         R"({"name": "Español", "texts": {"hi": "Hola", "cat": "gato", "dog": "perro"}})",
         "es.json: language 'es': key 'dog' is not in 'en'"},
        {"a number for a text", R"({"name": "Español", "texts": {"hi": "Hola", "cat": 3}})",
         "es.json: language 'es': key 'cat' is not a text"},
        {"no own name", R"({"texts": {"hi": "Hola", "cat": "gato"}})",
         "es.json: language 'es': needs its own \"name\""},
        {"a key given twice", R"({"name": "E", "texts": {"hi": "Hola", "hi": "Ey", "cat": "g"}})",
         "es.json: "},
        {"not JSON", R"({"name": "Español", )", "es.json: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("en", en);
        write("es", c.es);
        try {
            (void)load();
            // Reached only when load() did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const TextTableError& e) {
            // The expected text is searched for within the message: the last two cases give only
            // the "es.json: " prefix and leave the wording after it open.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // The last case left a broken es.json, which would throw too; it has to go for this to test a
    // missing file. The sound en.json stays.
    fs::remove(scratch.path() / "lang" / "es.json");
    EXPECT_THROW((void)load(), TextTableError) << "a language file missing";
}

} // namespace
} // namespace pk
