#pragma once
// `pizza-kitchen --tour`: the window's memory measured the way a long play
// uses it. It visits every scene of the data folder in turn, tapping and
// dragging at random (1,000 pointer events in all), resizes the window twice,
// then logs the program's resident memory and ends. For ./bench memory; never
// opens web addresses. Not the QA harness: nothing is checked.

#include <SDL.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pk {

class Engine;

class Tour {
public:
    static constexpr int kEvents = 1000;

    /// The scenes are data/scenes/*.json of `engine`'s data folder, by name.
    explicit Tour(Engine& engine);

    /// One frame of the tour, before the engine's; false once it is over.
    bool step(SDL_Window* window);

private:
    Engine& m_engine;
    std::vector<std::string> m_scenes;
    std::mt19937 m_random{7};
    std::size_t m_next = 0;
    int m_frame = 0;
    int m_events = 0;
    int m_resizes = 0;
    bool m_down = false;
};

/// Resident memory of this process in bytes; 0 where it cannot be read.
std::uint64_t residentBytes();
/// The most it has been since the process started; 0 where it cannot be read.
std::uint64_t peakResidentBytes();

} // namespace pk
