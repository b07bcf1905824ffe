#pragma once
// Runs the timed sequences and delayed calls of one scene's scripts.
// Each belongs to an owner (a script) and dies with it; the scene kills them all
// when it ends. It knows its owners only as a key and the name errors are logged under.

#include "engine/time/Sequence.h"

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace pk {

class Clock;

/// Who a sequence or delayed call belongs to: the key that stops it, and the name
/// its errors are logged under ("error in <name>.<handler>: ...").
struct TaskOwner {
    const void* key;
    std::string name;
};

class Scheduler {
public:
    /// `clock` tells the frame: what is scheduled in a frame never runs in that
    /// same frame, so a wait of 0 means "next frame".
    explicit Scheduler(const Clock& clock) : m_clock(&clock) {}

    /// Runs `seq` now up to its first wait (inside the error guard).
    void start(TaskOwner owner, Sequence seq, std::string name, double now);
    /// `call` runs at `due` inside the error guard, as `<owner>.<method>`.
    void invoke(TaskOwner owner, std::string method, std::function<void()> call, double due);
    void cancelInvoke(const void* owner, std::string_view method); ///< empty = all
    void stopSequences(const void* owner);
    void kill(const void* owner); ///< sequences and calls
    void clear();
    /// Resumes sequences whose wait has passed, then runs delayed calls due by `now`.
    void advance(double now);
    std::size_t sequenceCount() const { return m_tasks.size(); }
    std::size_t pendingCalls() const { return m_calls.size(); }
    /// A sequence of `owner` is running or a delayed call of it is still to come.
    bool busy(const void* owner) const;

private:
    struct Task {
        TaskOwner owner;
        Sequence seq;
        std::string name;
        double wake;
        bool dead = false;
        std::uint64_t frame = 0; ///< the frame in which it last ran or was scheduled
    };
    struct Call {
        TaskOwner owner;
        std::string method;
        std::function<void()> call;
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
