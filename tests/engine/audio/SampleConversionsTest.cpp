// SDL's first sample conversion on several threads at once: without the
// converters chosen first some threads fail with "No conversion from source
// format to float available" (a valid clip then does not load); chosen first,
// none ever does. Each run is a fresh process, as each game start is.

#include "Shell.h"

#include <gtest/gtest.h>

#include <string>

namespace pk {
namespace {

int failedRuns(const std::string& args, int runs) {
    const test::Exit e = test::shell("failed=0; for i in $(seq " + std::to_string(runs) +
                                     "); do '" + PK_CONVERSION_RACE + "' " + args +
                                     " >/dev/null || failed=$((failed + 1)); done; echo $failed");
    return std::stoi(e.output);
}

TEST(SampleConversions, ChosenFirstNoThreadFailsItsFirstConversion) {
    EXPECT_EQ(failedRuns("--chosen-first", 80), 0);
    // Not asserted (a race need not show in any one run), but said: it is the
    // fault the first call exists for.
    RecordProperty("failedRunsUnchosen", failedRuns("", 40));
}

} // namespace
} // namespace pk
