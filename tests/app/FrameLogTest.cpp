// --frame-log on the real game binary, headless: a line per frame with its
// time and the milliseconds of its update, draw and present; a log that cannot
// be written, or a --window without a log, stops the start.

#include "../ScratchFolder.h"
#include "Shell.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pk {
namespace {

using test::Exit;
using test::shell;

class FrameLogRun : public ::testing::Test {
protected:
    test::ScratchFolder m_scratch{"pk-frame-log-"};

    std::string file(const std::string& name) const { return (m_scratch.path() / name).string(); }
    Exit run(const std::string& script, const std::string& extra) {
        std::ofstream(file("script.pks")) << script;
        return shell(std::string("cd '") + PK_SOURCE_DIR + "' && SDL_VIDEODRIVER=dummy '" +
                     PK_GAME_BINARY + "' --headless --data tests/data --script '" +
                     file("script.pks") + "' " + extra + " 2>&1");
    }
};

TEST_F(FrameLogRun, EveryFrameTheHarnessRunsIsDrawnAndLogged) {
    Exit e =
        run("scene harness_basic\nframes 5\nwait 0.5\n", "--frame-log '" + file("f.log") + "'");
    ASSERT_EQ(e.status, 0) << e.output;
    std::ifstream in(file("f.log"));
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "# time_s update_ms draw_ms present_ms");
    std::vector<double> times;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        double t = -1, update = -1, draw = -1, present = -1;
        fields >> t >> update >> draw >> present;
        ASSERT_TRUE(fields && update >= 0 && draw >= 0 && present >= 0) << line;
        times.push_back(t);
    }
    ASSERT_EQ(times.size(), 35u) << "5 frames and half a second at 60 fps";
    EXPECT_NEAR(times.front(), 1.0 / 60, 1e-3);
    EXPECT_NEAR(times.back(), 35.0 / 60, 1e-3);
}

TEST_F(FrameLogRun, ALogThatCannotBeWrittenOrAWindowWithoutOneStopsTheStart) {
    struct Case {
        const char* what;
        std::string extra;
        const char* says;
    };
    const Case cases[] = {
        {"no such folder", "--frame-log '" + file("no/such/f.log") + "'",
         "--frame-log: cannot write"},
        {"a window without a log", "--window", "--window goes with --headless --frame-log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exit e = run("frames 1\n", c.extra);
        EXPECT_EQ(e.status, 2) << e.output;
        EXPECT_NE(e.output.find(c.says), std::string::npos) << e.output;
    }
}

} // namespace
} // namespace pk
