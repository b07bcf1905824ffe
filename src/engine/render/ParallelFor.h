#pragma once
// Runs one job per index on a few worker threads and waits for all of them:
// rasterising a new scene's pictures side by side instead of one after another.
// The jobs must not touch SDL's renderer or anything else of the main thread's.

#include <cstddef>
#include <functional>

namespace pk {

/// Calls `job(i)` for every i in 0 .. count-1, on up to `threads` threads (the
/// calling one among them); returns when all are done.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job, unsigned threads);

/// Worker threads worth using here: the processor count, at most 16.
unsigned workerCount();

} // namespace pk
