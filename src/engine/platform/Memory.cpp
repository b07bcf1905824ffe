#include "engine/platform/Memory.h"

// Any C library header says which C library this is: without one first, the
// test below never sees __GLIBC__ and all of this silently does nothing.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pk {

void limitAllocatorArenas() {
#if defined(__GLIBC__)
    // Two: the main thread's and one the workers share (more only add memory
    // held per arena; the workers spend their time rasterising, not allocating).
    mallopt(M_ARENA_MAX, 2);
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
