#include "../../Shell.h"

#include "engine/platform/Memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace pk {
namespace {

TEST(Memory, TheAllocatorIsTunedWhereTheCLibraryIsGlibc) {
#if defined(__GLIBC__)
    EXPECT_TRUE(allocatorTuned()) << "the tuning was left out of the build";
#else
    EXPECT_FALSE(allocatorTuned());
#endif
}

TEST(Memory, WorkersShareAFewArenasAndBigBlocksGoBackWhenFreed) {
    // In a process of its own, built without the sanitizers, so that the C
    // library's allocator is the one looked at, from its first allocation.
    const test::Exit e = test::shell(std::string("'") + PK_ALLOCATOR_LIMITS + "' 2>&1");
    EXPECT_EQ(e.status, 0) << e.output;
}

} // namespace
} // namespace pk
