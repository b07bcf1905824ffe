#pragma once
// Decides whether a script condition holds right now, and says what it saw
// ("at (1, 2, 0)", "no active object named 'x'") for the failure message.
// Reads the engine, the run's record and the game hooks; changes nothing.

#include "app/harness/Program.h"

#include <cstdint>
#include <string>

namespace pk {
class Engine;
struct HarnessHooks;
} // namespace pk

namespace pk::harness {

class Recorder;

/// What a condition is checked against.
struct Context {
    Engine& engine;
    const Recorder& record;
    const HarnessHooks& hooks;
    /// The sound update of the frame the finger last came down in (0: none yet).
    std::uint64_t touchUpdate = 0;
};

struct Observation {
    bool holds = false;
    std::string saw;
};

Observation observe(const Condition& c, const Context& x);

/// Numbers as the harness prints them: up to three decimals, no trailing zeros.
std::string formatNumber(double v);

} // namespace pk::harness
