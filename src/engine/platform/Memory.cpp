#include "engine/platform/Memory.h"

// Any C library header says which C library this is: without one first, the
// test below never sees __GLIBC__ and all of this silently does nothing.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <thread>

namespace pk {

int allocatorArenaLimit() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 2u, 8u));
}

void limitAllocatorArenas() {
#if defined(__GLIBC__)
    // Few, as each holds on to what was freed in it: the main thread's and the
    // workers', one for about every two processors so that a new scene's
    // rasterising on every core does not queue at one arena's lock (nanosvg
    // allocates all along). Two on a phone's few cores, at most eight.
    mallopt(M_ARENA_MAX, allocatorArenaLimit());
    // Pictures (a few hundred KiB to tens of MiB each) straight from the system
    // and back to it when freed. Left to itself the allocator raises this bar
    // after each big free, and then keeps the pictures of every window size a
    // long play went through in its heap, scattered among smaller blocks.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool allocatorTuned() {
#if defined(__GLIBC__)
    return true;
#else
    return false;
#endif
}

} // namespace pk
