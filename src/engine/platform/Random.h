#pragma once
// The game's random draws: one generator per run (shared()), seeded from the clock unless
// --seed fixes it, so a seeded run draws the same numbers on every platform and compiler.
// Not for anything secret (it is predictable by design).

#include <cstdint>
#include <random>

namespace pk {

class Random {
public:
    /// Seeded from the clock.
    Random();
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    /// The game's one generator: what the game decides (customers, orders, gifts).
    static Random& shared();
    /// What only looks random (particles, shakes, a jelly's wobble) draws from its
    /// own sequence: those draw as often as frames are drawn, and must not change
    /// the game's draws on a slower screen.
    static Random& looks();

    /// Restarts the sequence: the same seed gives the same draws from here on.
    /// Seeding shared() seeds looks() too, with a seed of its own made from this one.
    void seed(std::uint64_t seed);

    /// A whole number in [minInclusive, maxExclusive); minInclusive when max <= min.
    int range(int minInclusive, int maxExclusive);
    /// A number between min and max, both included (either order).
    float range(float min, float max);
    /// A number in [0, 1], both included.
    float value();

private:
    // The engine is the same everywhere by the standard; the mapping to ranges is ours,
    // because the standard distributions differ between libraries.
    std::mt19937_64 m_engine;
};

} // namespace pk
