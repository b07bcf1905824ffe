/*
 * Shares out indexes through one atomic counter, so a thread done with a short job takes the next
 * free index at once. The caller works too, then joins its helpers, which keeps the captured
 * references alive.
 */
#include "engine/render/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace pk {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job, unsigned threads) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            job(i);
    };
    std::size_t helpers = std::min<std::size_t>(threads > 1 ? threads - 1 : 0, count);
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    // The caller takes one share: 8 threads for 3 jobs start only 2 helpers.
    for (std::size_t t = 1; t < helpers + 1 && t < count; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
}

unsigned workerCount() {
#ifdef __EMSCRIPTEN__
    return 1; // the browser build has one thread: a page cannot start more without extra headers
#else
    unsigned n = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown.
    return std::clamp(n, 1u, 16u);
#endif
}

} // namespace pk
