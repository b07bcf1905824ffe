#pragma once
// Rasters handed from the workers that make them to the thread that turns them
// into textures, one by one as each is done: while a new scene's other
// pictures are still being rasterised, the main thread (otherwise waiting for
// them) already makes the textures of those that are ready.

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace pk {

class ReadyRasters {
public:
    struct Ready {
        std::string key;     ///< the cache's key of the raster
        SDL_Surface* pixels; ///< owned by the rasterising side until it is adopted
    };

    /// A raster is done: no thread writes its pixels any more.
    void put(std::string key, SDL_Surface* pixels) {
        {
            std::lock_guard lock(m_mutex);
            m_ready.push_back({std::move(key), pixels});
        }
        m_changed.notify_one();
    }
    /// Every raster is done (put() is not called again).
    void close() {
        {
            std::lock_guard lock(m_mutex);
            m_closed = true;
        }
        m_changed.notify_one();
    }
    /// What is ready now, waiting up to `wait` for something when nothing is;
    /// empty once closed and taken.
    std::vector<Ready> take(std::chrono::milliseconds wait) {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, wait, [this] { return m_closed || !m_ready.empty(); });
        return std::exchange(m_ready, {});
    }
    bool closed() const {
        std::lock_guard lock(m_mutex);
        return m_closed && m_ready.empty();
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Ready> m_ready;
    bool m_closed = false;
};

} // namespace pk
