// --frame-log on the real game binary, headless: a line per frame with its
// time and the milliseconds of its update, draw and present; a log that cannot
// be written stops the start.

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
    // Runs from the source folder so that the relative tests/data resolves, and folds stderr into
    // stdout so that error messages land in Exit::output. The temporary stream closes at the end
    // of its statement, so the script is complete on disk before the game starts.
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
    // Each line after the header must yield four numbers. A short or garbled line leaves the
    // stream failed, which the assertion catches along with negative durations.
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        double t = -1, update = -1, draw = -1, present = -1;
        fields >> t >> update >> draw >> present;
        ASSERT_TRUE(fields && update >= 0 && draw >= 0 && present >= 0) << line;
        times.push_back(t);
    }
    // The script asks for 5 frames plus 0.5 s, which is 30 frames at 60 per second, so 35 lines.
    ASSERT_EQ(times.size(), 35u) << "5 frames and half a second at 60 fps";
    // The first time is one frame length and not zero, so the last of 35 lines reads 35/60. The
    // tolerance of 1 ms allows for rounding in the text yet is far below a frame of about 16.7 ms.
    EXPECT_NEAR(times.front(), 1.0 / 60, 1e-3);
    EXPECT_NEAR(times.back(), 35.0 / 60, 1e-3);
}

TEST_F(FrameLogRun, ALogThatCannotBeWrittenStopsTheStart) {
    // The folder no/such does not exist in the new scratch folder, so the log file cannot be
    // created.
    Exit e = run("frames 1\n", "--frame-log '" + file("no/such/f.log") + "'");
    EXPECT_EQ(e.status, 2) << e.output;
    EXPECT_NE(e.output.find("--frame-log: cannot write"), std::string::npos) << e.output;
}

} // namespace
} // namespace pk
