#include "app/Tour.h"

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/data/DataIndex.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

namespace pk {
namespace {
// Frames per scene, pointer events spread evenly over them.
constexpr int kFramesPerScene = 120;
} // namespace

Tour::Tour(Engine& engine) : m_engine(engine) {
    setUrlOpeningEnabled(false);
    // The start has read the index already: a data folder without one never gets here.
    try {
        m_scenes = DataIndex::read(engine.loader().dataDir()).namesIn("scenes", ".json");
    } catch (const DataIndexError& e) {
        log::error(e.what());
    }
}

bool Tour::step(SDL_Window* window) {
    int total = static_cast<int>(m_scenes.size()) * kFramesPerScene;
    if (m_frame % kFramesPerScene == 0 && m_next < m_scenes.size()) {
        // Ends a press still held from the previous scene, so the new one starts with the pointer
        // up.
        if (m_down) m_engine.pointer().release();
        m_down = false;
        const std::string& scene = m_scenes[m_next++];
        // The loading scene goes on to a level, as it does when the map opens it.
        if (scene == "loading" && GameManager::Instance().sceneToLoad.empty())
            GameManager::Instance().sceneToLoad = "ServingScene";
        m_engine.requestScene(scene);
    }
    // Taps and short drags at random places, evenly over the tour.
    int due = total > 0 ? static_cast<int>(static_cast<long>(m_frame) * kEvents / total) : kEvents;
    // With 10 scenes total is 1200, so frame 600 brings the count to 500; with no scenes all 1000
    // fall due on the first call.
    for (; m_events < std::min(due, kEvents); ++m_events) {
        const Viewport& vp = m_engine.viewport();
        std::uniform_real_distribution<float> x(0, static_cast<float>(vp.width)),
            y(0, static_cast<float>(vp.height));
        Pointer& p = m_engine.pointer();
        if (!m_down) {
            p.press({x(m_random), y(m_random)});
        } else if (m_events % 3 == 0) {
            p.moveTo({x(m_random), y(m_random)});
            continue; // still down: a drag
        } else {
            p.release();
        }
        m_down = !m_down;
    }
    ++m_frame;
    if (m_frame < total) return true;
    // Then two resizes, a few frames apart, so each is drawn.
    if (m_resizes < 2) {
        // The first resize comes at frame total, the second 30 frames later.
        if ((m_frame - total) % 30 == 0) {
            SDL_SetWindowSize(window, m_resizes == 0 ? 1600 : 1024, m_resizes == 0 ? 900 : 576);
            ++m_resizes;
        }
        return true;
    }
    if (m_frame - total < 90) return true;
    log::info("tour done: " + std::to_string(m_scenes.size()) + " scenes, " +
              std::to_string(kEvents) + " pointer events, 2 resizes; resident memory " +
              std::to_string(residentBytes() >> 20) + " MiB (at most " +
              std::to_string(peakResidentBytes() >> 20) + " MiB)");
    return false;
}

std::uint64_t peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    std::uint64_t kb = 0;
    while (status >> key)
        if (key == "VmHWM:" && status >> kb) return kb << 10;
    return 0;
}

std::uint64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    // Both fields count pages, hence the multiplication by the page size below.
    if (!(statm >> size >> resident)) return 0;
    return resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace pk
