#pragma once
// A scratch data folder's index.json, written by the same script the build runs
// on the game's own folders (tools/data-index.cmake), after a test has put files there.

#include "Shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace pk::test {

inline void writeDataIndex(const std::filesystem::path& dataDir) {
    Exit e = shell(std::string("'") + PK_CMAKE + "' -DDATA='" + dataDir.string() + "' -P '" +
                   PK_SOURCE_DIR + "/tools/data-index.cmake' 2>&1");
    ASSERT_EQ(e.status, 0) << e.output;
}

} // namespace pk::test
