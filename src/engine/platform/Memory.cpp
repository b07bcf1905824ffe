#include "engine/platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pk {

void limitAllocatorArenas() {
#if defined(__GLIBC__)
    // Two: the main thread's and one the workers share (more only add memory
    // held per arena; the workers spend their time rasterising, not allocating).
    mallopt(M_ARENA_MAX, 2);
#endif
}

void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace pk
