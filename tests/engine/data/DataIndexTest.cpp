// A data folder's index.json: what the game knows of the files a folder holds
// (it never lists one). A damaged index stops with a line naming it; the game's
// own folders' indexes match the folders (checks/data-index/*).

#include "engine/data/DataIndex.h"
#include "../../ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace pk {
namespace {

class Index : public ::testing::Test {
protected:
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a test reads it.
    void writeIndex(const std::string& text) const {
        std::ofstream(scratch.path() / "index.json", std::ios::binary | std::ios::trunc) << text;
    }
    std::string dir() const { return scratch.path().string(); }
    test::ScratchFolder scratch{"pk-index-"};
};

TEST_F(Index, NamesInAFolderAreItsOwnFilesOfThatEnding) {
    writeIndex(R"({"files": ["scenes/Map.json", "art/a.svg", "scenes/includes/x.json",
                             "scenes/Menu.json", "scenes/notes.txt", "scenesExtra/B.json"]})");
    DataIndex index = DataIndex::read(dir());
    // Four of the six drop out: one is in another folder, one lies a folder deeper, one has
    // another ending, and scenesExtra only begins with the same letters.
    EXPECT_EQ(index.namesIn("scenes", ".json"), (std::vector<std::string>{"Map", "Menu"}));
    EXPECT_EQ(index.files().front(), "art/a.svg") << "sorted";
    EXPECT_EQ(index.files().size(), 6u);
}

TEST_F(Index, AMissingOrDamagedIndexStopsWithALineNamingIt) {
    struct Case {
        const char* text; // null: no index at all
        const char* says;
    };
    // Each text in says is only a piece of the message. The last four are paths refused for their
    // form alone: a step up, an absolute path, an empty part and a dot part.
    const Case cases[] = {
        {nullptr, "index.json: cannot be read"},
        {"{\"files\": [\"a.json\"", "expected {\"files\": [\"path\", ...]}"},
        {"[\"a.json\"]", "expected {\"files\""},
        {"{\"files\": {}}", "expected {\"files\""},
        {"{\"files\": [3]}", "3 is not a path inside the folder"},
        {"{\"files\": [\"../settings.json\"]}", "\"../settings.json\" is not a path inside"},
        {"{\"files\": [\"/etc/passwd\"]}", "is not a path inside"},
        {"{\"files\": [\"scenes//a.json\"]}", "is not a path inside"},
        {"{\"files\": [\"scenes/./a.json\"]}", "is not a path inside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no index");
        // Clears what the case before wrote, so that the null case finds no index. Removing a file
        // that is not there, as in the first round, is no error.
        std::filesystem::remove(scratch.path() / "index.json");
        if (c.text) writeIndex(c.text);
        try {
            DataIndex::read(dir());
            // Reached only when read returns. An exception of another type is not caught below and
            // fails the test as well.
            ADD_FAILURE() << "read without a complaint";
        } catch (const DataIndexError& e) {
            // The full path must be in the message, not just the file's name, as more than one
            // folder has an index.json.
            EXPECT_NE(std::string(e.what()).find(dir() + "/index.json: "), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace pk
