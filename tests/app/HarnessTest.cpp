// Runs the real game binary headless on small scripts: what the harness
// prints at the end and the exit status a CI job sees.

#include "../ScratchFolder.h"
#include "Shell.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace pk {
namespace {

namespace fs = std::filesystem;

using test::Exit;
using test::shell;

class HarnessRun : public ::testing::Test {
protected:
    test::ScratchFolder m_scratch{"pk-harness-run-"};
    // Must stay declared after m_scratch: members are initialised in declaration order, and this
    // one is bound to what m_scratch.path() returns.
    const fs::path& m_dir = m_scratch.path();

    std::string file(const std::string& name) const { return (m_dir / name).string(); }

    /// pizza-kitchen --headless --data tests/data --script <script> <extra>
    Exit run(const std::string& script, const std::string& extra = "") {
        std::string path = file("script.pks");
        // The temporary stream is destroyed at the end of this statement, so the script is flushed
        // and closed before the game opens it.
        std::ofstream(path) << script;
        // The cd makes the relative tests/data resolve wherever the tests were started from, and
        // 2>&1 merges both streams so that a check can find a message on either.
        std::string cmd = std::string("cd '") + PK_SOURCE_DIR + "' && SDL_VIDEODRIVER=dummy '" +
                          PK_GAME_BINARY + "' --headless --data tests/data --script '" + path +
                          "' " + extra + " 2>&1";
        return shell(cmd);
    }

private:
};

// True when `line` is the whole last line of `out`, newline included. For output ending in "1
// passed, 0 failed\n", the line "0 failed" is refused because a blank, not a newline, stands
// before it. The size test comes first in the last condition because output holding nothing but
// the line has no character before it to look at.
bool endsWithLine(const std::string& out, const std::string& line) {
    return out.size() >= line.size() + 1 &&
           out.compare(out.size() - line.size() - 1, std::string::npos, line + "\n") == 0 &&
           (out.size() == line.size() + 1 || out[out.size() - line.size() - 2] == '\n');
}

TEST_F(HarnessRun, ExitStatusAndSummarySayHowTheRunWent) {
    struct Case {
        const char* what;
        const char* script;
        int status;
        const char* summary;
        const char* alsoPrinted;
    };
    // Failed checks and logged errors count separately: the thrower script passes its one check
    // and still exits with 1, and allow-errors turns the same run into a 0. A scene that cannot
    // load is a failure of its own, so NoSuchScene gives 2 failed, one for the command and one for
    // the expect.
    const Case cases[] = {
        {"all checks hold", "scene harness_basic\nframes 1\nexpect active piece\n", 0,
         "1 passed, 0 failed", ""},
        {"until times out", "scene harness_basic\nuntil active ghost 0.5\n", 1,
         "0 passed, 1 failed",
         "line 2: until active ghost 0.5: not within 0.5 s; saw no active object named 'ghost'"},
        {"an error is logged", "scene harness_errors\nframes 3\nexpect active thrower\n", 1,
         "1 passed, 0 failed", "error in FixtureThrowOnce.update: fixture failure"},
        {"errors are allowed", "scene harness_errors\nallow-errors\nframes 3\nexpect errors = 1\n",
         0, "1 passed, 0 failed", ""},
        {"the script's first scene does not load", "scene NoSuchScene\nexpect scene NoSuchScene\n",
         1, "0 passed, 2 failed", "line 1: scene NoSuchScene: cannot load scene"},
        {"a motion's easing is misspelled",
         "scene harness_basic\nutil moveWithTime piece 1 1 true 1 easeOutBonce none\n", 1,
         "0 passed, 1 failed", "unknown easing 'easeOutBonce'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exit e = run(c.script);
        EXPECT_EQ(e.status, c.status) << e.output;
        EXPECT_TRUE(endsWithLine(e.output, c.summary)) << e.output;
        EXPECT_NE(e.output.find(c.alsoPrinted), std::string::npos) << e.output;
    }
}

TEST_F(HarnessRun, AMalformedScriptRunsNothingAndExitsWithTwo) {
    std::string marker = file("ran");
    Exit e = run("scene harness_basic\nset store ran 1\ndump\npress\n");
    EXPECT_EQ(e.status, 2) << e.output;
    EXPECT_NE(e.output.find("line 4: press: too few arguments"), std::string::npos) << e.output;
    EXPECT_EQ(e.output.find("\"scene\""), std::string::npos) << "dump ran: " << e.output;
    // Not even a summary may appear, since no check was ever attempted.
    EXPECT_EQ(e.output.find("passed"), std::string::npos) << e.output;
}

TEST_F(HarnessRun, TheFirstSceneMustLoadUnlessTheScriptLoadsItsOwn) {
    // tests/data has no first scene of the app's; only a script that loads one can run.
    Exit e = run("frames 1\n");
    // The script itself is well formed, so this 2 comes from the missing first scene and not from
    // parsing.
    EXPECT_EQ(e.status, 2) << e.output;
    EXPECT_NE(e.output.find("pizza-kitchen: "), std::string::npos);
    EXPECT_EQ(run("frames 1\n", "--scene harness_basic").status, 0);
}

// Without --store every run starts from an empty store of its own; with it,
// the values are kept in that file.
TEST_F(HarnessRun, EachRunHasAFreshStoreUnlessOneIsGiven) {
    std::string store = file("progress.db");
    const std::string set = "scene harness_basic\nset store coins 7\nexpect store coins = 7\n";
    const std::string read = "scene harness_basic\nexpect store coins = 7\n";
    EXPECT_EQ(run(set).status, 0);
    // Would fail if the 7 coins set by the run above had outlived it.
    EXPECT_EQ(run("scene harness_basic\nexpect not stored coins\n").status, 0);
    EXPECT_EQ(run(set, "--store '" + store + "'").status, 0);
    // This script only reads, so the 7 can come from nowhere but the file the previous process
    // wrote.
    Exit again = run(read, "--store '" + store + "'");
    EXPECT_EQ(again.status, 0) << again.output;
}

TEST_F(HarnessRun, TheScriptCanComeFromStandardInput) {
    // The doubled backslash leaves \n for the shell's printf to turn into line breaks. The game is
    // last in the pipeline, so the status seen is its own and not that of printf.
    Exit e = shell(std::string("cd '") + PK_SOURCE_DIR + "' && printf 'scene harness_basic\\n" +
                   "expect scene harness_basic\\n' | SDL_VIDEODRIVER=dummy '" + PK_GAME_BINARY +
                   "' --headless --data tests/data --script - 2>&1");
    EXPECT_EQ(e.status, 0) << e.output;
    EXPECT_TRUE(endsWithLine(e.output, "1 passed, 0 failed")) << e.output;
}

TEST_F(HarnessRun, TheWindowWithoutADisplaySaysHowToRunHeadless) {
    // --store keeps the test away from the user's data folder.
    Exit e = shell(std::string("cd '") + PK_SOURCE_DIR + "' && SDL_VIDEODRIVER=dummy '" +
                   PK_GAME_BINARY + "' --data tests/data --scene harness_basic --store '" +
                   file("progress.db") + "' 2>&1");
    EXPECT_EQ(e.status, 1);
    // The whole output is compared, so any extra line, such as a library warning, fails the test
    // as well.
    EXPECT_EQ(e.output, "pizza-kitchen: no display found; run it headless from the checkout, e.g.\n"
                        "  ./play --headless --script tests/e2e/frontend/map_buttons.pks\n");
    // What it names is there to run.
    EXPECT_TRUE(fs::is_regular_file(fs::path(PK_SOURCE_DIR) / "play"));
    // Moving either file means changing the message in the game and the path here together.
    EXPECT_TRUE(
        fs::is_regular_file(fs::path(PK_SOURCE_DIR) / "tests/e2e/frontend/map_buttons.pks"));
}

TEST_F(HarnessRun, HelpPrintsTheUsageAndSucceeds) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        Exit e = shell(std::string("'") + PK_GAME_BINARY + "' " + flag + " 2>&1");
        EXPECT_EQ(e.status, 0);
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(e.output.rfind("usage: pizza-kitchen", 0), 0u) << e.output;
        EXPECT_NE(e.output.find("--quit-after-first-frame"), std::string::npos);
    }
    // A mistyped option exits with 2, like a malformed script, which keeps it apart from the 1 of
    // a failed run.
    Exit bad = shell(std::string("'") + PK_GAME_BINARY + "' --hepl 2>&1");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("unknown option '--hepl'"), std::string::npos);
}

} // namespace
} // namespace pk
