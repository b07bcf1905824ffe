#pragma once
// Runs the timed sequences and delayed calls of one scene's scripts.
// Each belongs to a script and dies with it; the scene kills them all when it ends.

#include "engine/time/Sequence.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace pk {

class Script;

class Scheduler {
public:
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
        std::uint64_t epoch = 0; ///< the pass in which it was started
    };
    struct Call {
        Script* owner;
        std::string method;
        double due;
        std::uint64_t order;
        bool dead = false;
        std::uint64_t epoch = 0;
    };
    bool step(Task& t, double now); ///< false when the task ended
    /// The pass that counts as this frame's: what is scheduled in a frame never
    /// runs in that frame's own pass, so a wait of 0 means "next frame".
    std::uint64_t currentPass() const { return m_advancing ? m_epoch : m_epoch + 1; }
    std::list<Task> m_tasks;
    std::vector<Call> m_calls;
    std::uint64_t m_callOrder = 0;
    std::uint64_t m_epoch = 0;
    bool m_advancing = false;
};

} // namespace pk
