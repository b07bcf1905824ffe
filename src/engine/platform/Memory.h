#pragma once
// The C library's allocator, told to hold less memory it no longer uses. The
// raster workers each get an allocator arena of their own; what they free
// (the pictures once their textures exist) stays in those arenas unless given back.

namespace pk {

/// Few arenas for the whole process, so worker threads share them, and big
/// blocks mapped on their own, so freeing them gives them back. Call once, early.
void limitAllocatorArenas();
/// How many arenas that is: one for about every two processors, from 2 to 8.
int allocatorArenaLimit();

/// Hands memory freed since to the system (after a scene's pictures are made).
void giveBackFreedMemory();

/// Whether the two above do anything with this C library (glibc's allocator:
/// elsewhere they are left to the system's own).
bool allocatorTuned();

} // namespace pk
