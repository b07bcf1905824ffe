// The start-up check's pass kept beside the saved progress: it holds only for
// the very data folder and program it was made with.

#include "app/CheckVerdict.h"
#include "../DataIndexFile.h"
#include "../ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace pk {
namespace {

namespace fs = std::filesystem;

class KeptCheck : public ::testing::Test {
protected:
    KeptCheck() {
        fs::create_directories(dir / "data" / "scenes");
        write("data/scenes/Menu.json", "{}");
        write("data/art.svg", "<svg/>");
        write("data/b.svg", "<svg/>");
        write("program", "build 1");
        // Comes after the files are written, so the index is made from a complete data folder.
        test::writeDataIndex(dir / "data");
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << text;
    }
    // Builds a new CheckVerdict on every call, so a pass that passedBefore() reports must have
    // come from disk and not from the object that remembered it. An empty argument selects the
    // fixture's program file.
    CheckVerdict verdict(const std::string& program = "") const {
        return CheckVerdict((dir / "store" / "checked").string(), (dir / "data").string(),
                            program.empty() ? (dir / "program").string() : program);
    }
    test::ScratchFolder scratch{"pk-verdict-"};
    // Refers into scratch, so it must stay declared after it: members are initialised in
    // declaration order.
    const fs::path& dir = scratch.path();
};

TEST_F(KeptCheck, APassHoldsForTheSameDataAndProgramOnly) {
    EXPECT_FALSE(verdict().passedBefore()) << "nothing kept yet";
    verdict().remember();
    EXPECT_TRUE(verdict().passedBefore());

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes pile up in this order, each on top of the state remembered after the one before.
    // The scene edit grows the file from 2 to 3 bytes and the new program from 7 to 8, so the
    // length differs as well as the content.
    const Change changes[] = {
        {"a scene file edited", [&] { write("data/scenes/Menu.json", "{ }"); }},
        {"a scene file added (and the index made again, as a build does)",
         [&] {
             write("data/scenes/Map.json", "{}");
             test::writeDataIndex(dir / "data");
         }},
        {"a picture removed",
         [&] {
             fs::remove(dir / "data" / "art.svg");
             test::writeDataIndex(dir / "data");
         }},
        {"a picture removed without a new index", [&] { fs::remove(dir / "data" / "b.svg"); }},
        {"a new build of the program", [&] { write("program", "build 22"); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_FALSE(verdict().passedBefore());
        // Remembering again makes the changed state the new baseline, so the next refusal can only
        // come from the next change.
        verdict().remember();
        EXPECT_TRUE(verdict().passedBefore());
    }
    verdict().forget();
    EXPECT_FALSE(verdict().passedBefore()) << "a failed check drops the pass";
}

TEST_F(KeptCheck, NoPassIsKeptWhereItCouldBeWrong) {
    // Constructed directly because verdict("") would fall back to the fixture's program file.
    CheckVerdict unknownProgram((dir / "store" / "checked").string(), (dir / "data").string(), "");
    unknownProgram.remember();
    EXPECT_FALSE(unknownProgram.passedBefore()) << "without the program a new build could pass";
    EXPECT_FALSE(fs::exists(dir / "store" / "checked"));

    CheckVerdict noData((dir / "store" / "checked").string(), (dir / "none").string(),
                        (dir / "program").string());
    noData.remember();
    EXPECT_FALSE(noData.passedBefore());

    // With both pictures and the program still in place, the missing index alone has to prevent
    // the pass.
    fs::remove(dir / "data" / "index.json");
    verdict().remember();
    EXPECT_FALSE(verdict().passedBefore()) << "without an index the check runs, and says why";

    verdict().remember();
    write("store/checked", "pizza-kitchen check passed 0 0\n"); // damaged or another game's
    EXPECT_FALSE(verdict().passedBefore());
}

} // namespace
} // namespace pk
