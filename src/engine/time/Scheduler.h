#pragma once
// Runs the timed sequences and delayed calls of one scene's scripts.
// Each belongs to a script and dies with it; the scene kills them all when it ends.

#include "engine/time/Sequence.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace pk {

class Clock;
class Script;

class Scheduler {
public:
    /// `clock` tells the frame: what is scheduled in a frame never runs in that
    /// same frame, so a wait of 0 means "next frame".
    explicit Scheduler(const Clock& clock) : m_clock(&clock) {}

    /// Runs `seq` now up to its first wait (inside the error guard).
    void start(Script& owner, Sequence seq, std::string name, double now);
    void invoke(Script& owner, std::string method, double due);
    void cancelInvoke(const Script& owner, std::string_view method); ///< empty = all
    void stopSequences(const Script& owner);
    void kill(const Script& owner); ///< sequences and calls
    void clear();
    /// Resumes sequences whose wait has passed, then runs delayed calls due by `now`.
    void advance(double now);
    std::size_t sequenceCount() const { return m_tasks.size(); }
    std::size_t pendingCalls() const { return m_calls.size(); }

private:
    struct Task {
        Script* owner;
        Sequence seq;
        std::string name;
        double wake;
        bool dead = false;
        std::uint64_t frame = 0; ///< the frame in which it last ran or was scheduled
    };
    struct Call {
        Script* owner;
        std::string method;
        double due;
        std::uint64_t order;
        bool dead = false;
        std::uint64_t frame = 0;
    };
    bool step(Task& t, double now); ///< false when the task ended
    std::uint64_t currentFrame() const;
    std::list<Task> m_tasks;
    std::vector<Call> m_calls;
    std::uint64_t m_callOrder = 0;
    const Clock* m_clock;
    bool m_advancing = false;
};

} // namespace pk
