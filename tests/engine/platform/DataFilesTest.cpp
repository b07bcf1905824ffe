// The one door to the game's data: a file is read whole, and only a plain file
// is opened (a folder or a named pipe would give nonsense or keep the game waiting).

#include "engine/platform/DataFiles.h"
#include "../../ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace pk {
namespace {

namespace fs = std::filesystem;

TEST(DataFiles, AFileIsReadWholeWhateverItsSize) {
    test::ScratchFolder dir("pk-datafiles-");
    // Empty, one byte, and more than one read's worth with a zero byte inside.
    std::string big(40000, 'x');
    big[123] = '\0';
    for (const std::string& text : {std::string(), std::string("a"), big}) {
        std::ofstream(dir.path() / "f", std::ios::binary | std::ios::trunc) << text;
        std::optional<std::string> read = readDataFile((dir.path() / "f").string());
        ASSERT_TRUE(read) << text.size();
        EXPECT_EQ(*read, text);
        EXPECT_TRUE(dataFileExists((dir.path() / "f").string()));
    }
}

TEST(DataFiles, OnlyAPlainFileIsOpened) {
    test::ScratchFolder dir("pk-datafiles-");
    fs::create_directory(dir.path() / "folder");
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    for (const char* name : {"folder", "pipe", "missing", ""}) {
        const std::string path = *name ? (dir.path() / name).string() : std::string();
        EXPECT_FALSE(openDataFile(path)) << name;
        EXPECT_FALSE(readDataFile(path)) << name;
        EXPECT_FALSE(dataFileExists(path)) << name;
    }
}

} // namespace
} // namespace pk
