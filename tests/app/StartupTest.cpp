// Runs the real game binary with bad settings: each stops start-up with exit
// status 2 and one message naming the file and the key, before any scene.

#include "../ScratchFolder.h"
#include "Shell.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace pk {
namespace {

namespace fs = std::filesystem;

using test::Exit;
using test::shell;

class Startup : public ::testing::Test {
protected:
    test::ScratchFolder scratch{"pk-startup-"};
    // Bound to scratch's path, so scratch has to be declared first.
    const fs::path& dir = scratch.path();
    // Returns the full path so that a caller can put it straight into a command line or into
    // another file's text.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    /// The game, headless on the engine's fixture data, with `args` added.
    static Exit game(const std::string& args) {
        // The one-frame script arrives on standard input, and the dummy drivers remove the need
        // for a display or a sound device. A hanging start is ended after 20 seconds, and timeout
        // then exits with 124, so the test fails instead of blocking. The shell reports the status
        // of the last command in the pipe, which is the game's side. The arguments are pasted in
        // as they are, so callers quote their paths.
        return shell(std::string("cd '") + PK_SOURCE_DIR + "' && echo 'frames 1' | " +
                     "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 '" + PK_GAME_BINARY +
                     "' --headless --data tests/data --scene harness_basic --script - " + args +
                     " 2>&1");
    }
};

TEST_F(Startup, BadSettingsStopTheStartNamingFileAndKey) {
    struct Case {
        const char* what;
        std::string overrides;
        std::string message;
    };
    // Each message begins at the bare file name because the folder before it differs from run to
    // run. The address with a script needs the R"x( delimiter, as its text contains a bracket
    // followed by a quote, which would end a plain raw string. The number 1e309 is just past the
    // largest double, about 1.8e308, and is refused as JSON before its key is looked at.
    const Case cases[] = {
        {"an unknown ad mode", R"({"ads": {"mode": "tv"}})",
         "over.json: key 'ads.mode': expected \"test\" or \"off\", got \"tv\""},
        {"an unknown ad fill", R"({"ads": {"fill": "sometimes"}})",
         "over.json: key 'ads.fill': expected \"always\", \"never\" or \"fail\", got "
         "\"sometimes\""},
        {"a script for an address", R"x({"urls": {"storePage": "javascript:alert(1)"}})x",
         "over.json: key 'urls.storePage': expected a web address starting with https://"},
        {"an empty address", R"({"urls": {"privacyPolicy": ""}})",
         "over.json: key 'urls.privacyPolicy': expected a web address"},
        {"an address with no host", R"({"urls": {"privacyPolicy": "https:///x"}})",
         "over.json: key 'urls.privacyPolicy'"},
        {"a key given twice", R"({"parentalGate": true, "parentalGate": false})",
         "over.json: key 'parentalGate' appears twice in one object"},
        {
            "a number beyond double range",
            R"({"ads": {"fill": 1e309}})",
            "over.json: not valid JSON",
        },
        {"a font that is not there", R"({"font": "fonts/none.ttf"})",
         "over.json: key 'font': no font file 'fonts/none.ttf'"},
        {"a cache too small to work with", R"({"pictureCacheMegabytes": 0})",
         "over.json: key 'pictureCacheMegabytes': 0 is not within 16 .. 4096"},
        {"an unknown fit", R"({"fit": "zoom"})",
         "over.json: key 'fit': expected \"expand\" or \"stretch\", got \"zoom\""},
        {"a misspelt key", R"({"idelHint": 6})", "over.json: key 'idelHint': no such setting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same file is rewritten each round; opening it for output truncates what the last
        // case left.
        std::string over = write("over.json", c.overrides);
        Exit e = game("--settings '" + over + "'");
        EXPECT_EQ(e.status, 2) << e.output;
        EXPECT_NE(e.output.find(c.message), std::string::npos) << e.output;
    }
    // A font file that is there but is no font.
    std::string junk = write("junk.ttf", "not a font at all");
    std::string over = write("over.json", R"({"font": ")" + junk + R"("})");
    Exit e = game("--settings '" + over + "'");
    EXPECT_EQ(e.status, 2) << e.output;
    EXPECT_NE(e.output.find("over.json: key 'font': cannot open font " + junk), std::string::npos)
        << e.output;
}

// The game's own settings file may hold only the settings the game knows: a
// misspelt key would otherwise be ignored and its value never used.
TEST_F(Startup, AnUnknownKeyInTheSettingsFileStopsTheStart) {
    std::ifstream in(std::string(PK_SOURCE_DIR) + "/tests/data/settings.json");
    // Starts from the complete fixture settings, so the one altered key is the only reason to
    // refuse the file.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    struct Case {
        const char* named;   ///< the key the message names
        const char* replace; ///< what of the file is replaced ...
        const char* with;    ///< ... by this
    };
    // The cases are a misspelt key at the top level, one inside ads that must be named by its
    // dotted path, and an extra key put in front of an intact font.
    for (Case c : {Case{"idelHint", R"("idleHint")", R"("idelHint")"},
                   Case{"ads.fil", R"("fill")", R"("fil")"},
                   Case{"sound", R"("font")", R"("sound": 1, "font")"}}) {
        SCOPED_TRACE(c.named);
        std::string misspelt = text;
        // If the fixture file lost one of these keys, find() would give npos and replace() would
        // throw out_of_range, so the test cannot quietly run on an unchanged file.
        misspelt.replace(misspelt.find(c.replace), std::string(c.replace).size(), c.with);
        fs::create_directories(dir / "data");
        write("data/settings.json", misspelt);
        // Does not go through game(), because here --data must point to the scratch folder whose
        // settings.json was altered. Reading /dev/null gives an empty script.
        Exit e = shell(std::string("cd '") + PK_SOURCE_DIR + "' && SDL_VIDEODRIVER=dummy '" +
                       PK_GAME_BINARY + "' --headless --data '" + (dir / "data").string() +
                       "' --script - < /dev/null 2>&1");
        EXPECT_EQ(e.status, 2) << e.output;
        // This time the full path is expected, as it is known from the folder passed to --data.
        EXPECT_NE(e.output.find((dir / "data" / "settings.json").string() + ": key '" + c.named +
                                "': no such setting"),
                  std::string::npos)
            << e.output;
    }
}

// Only regular files are read: a named pipe would block the start for ever.
TEST_F(Startup, SettingsThatAreNoRegularFileAreRefusedAtOnce) {
    // Creates settings.json itself as a folder, along with the data folder above it.
    fs::create_directories(dir / "data" / "settings.json");
    Exit folder = shell(std::string("cd '") + PK_SOURCE_DIR + "' && SDL_VIDEODRIVER=dummy '" +
                        PK_GAME_BINARY + "' --headless --data '" + (dir / "data").string() +
                        "' --script - < /dev/null 2>&1");
    EXPECT_EQ(folder.status, 2) << folder.output;
    EXPECT_NE(folder.output.find("settings.json: is a folder, not a file"), std::string::npos)
        << folder.output;

    std::string pipe = (dir / "pipe.json").string();
    // Nothing ever writes to this pipe, so simply opening it for reading would wait without end.
    // The file's type has to be checked before it is opened in that way.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Runs through game() and so under its time limit, which turns a blocked start into a wrong
    // exit status.
    Exit fifo = game("--settings '" + pipe + "'");
    EXPECT_EQ(fifo.status, 2) << fifo.output;
    EXPECT_NE(fifo.output.find("pipe.json: is not a regular file"), std::string::npos)
        << fifo.output;
}

} // namespace
} // namespace pk
