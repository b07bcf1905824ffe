#include "engine/time/Scheduler.h"

#include "engine/base/Guard.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace pk {
namespace {
// Game time is summed from float frame times; this absorbs the rounding so a
// wait of 0.5 s at 60 fps resumes on frame 30, not 31.
constexpr double kSlack = 1e-6;
} // namespace

std::uint64_t Scheduler::currentFrame() const {
    return m_clock->frame();
}

bool Scheduler::step(Task& t, double now) {
    float waitFor = -1;
    bool ok = guarded(t.owner.name, t.name, [&] { waitFor = t.seq.resume(); });
    if (!ok || waitFor < 0) return false;
    t.wake = now + waitFor;
    t.frame = currentFrame();
    return true;
}

void Scheduler::start(TaskOwner owner, Sequence seq, std::string name, double now) {
    if (!seq.valid()) return;
    m_tasks.push_back(
        Task{std::move(owner), std::move(seq), std::move(name), now, false, currentFrame()});
    Task& t = m_tasks.back();
    if (!step(t, now)) {
        t.dead = true;
        if (!m_advancing) m_tasks.pop_back();
    }
}

void Scheduler::invoke(TaskOwner owner, std::string method, std::function<void()> call,
                       double due) {
    m_calls.push_back(Call{std::move(owner), std::move(method), std::move(call), due, m_callOrder++,
                           false, currentFrame()});
}

void Scheduler::cancelInvoke(const void* owner, std::string_view method) {
    for (auto& c : m_calls)
        if (c.owner.key == owner && (method.empty() || c.method == method)) c.dead = true;
}

void Scheduler::stopSequences(const void* owner) {
    for (auto& t : m_tasks)
        if (t.owner.key == owner) t.dead = true;
    if (!m_advancing) m_tasks.remove_if([](const Task& t) { return t.dead; });
}

void Scheduler::kill(const void* owner) {
    stopSequences(owner);
    cancelInvoke(owner, {});
    if (!m_advancing) std::erase_if(m_calls, [](const Call& c) { return c.dead; });
}

bool Scheduler::busy(const void* owner) const {
    auto mine = [owner](const auto& x) { return !x.dead && x.owner.key == owner; };
    return std::ranges::any_of(m_tasks, mine) || std::ranges::any_of(m_calls, mine);
}

void Scheduler::clear() {
    if (m_advancing) {
        for (auto& t : m_tasks)
            t.dead = true;
        for (auto& c : m_calls)
            c.dead = true;
        return;
    }
    m_tasks.clear();
    m_calls.clear();
}

void Scheduler::advance(double now) {
    const std::uint64_t frame = currentFrame();
    m_advancing = true;
    for (auto& t : m_tasks) {
        // Tasks started during this pass already ran their first step.
        if (t.dead || t.frame == frame || t.wake > now + kSlack) continue;
        if (!step(t, now)) t.dead = true;
    }
    // Due calls in the order of their due time, then of their scheduling.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < m_calls.size(); ++i)
        if (!m_calls[i].dead && m_calls[i].frame != frame && m_calls[i].due <= now + kSlack)
            due.push_back(i);
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(m_calls[a].due, m_calls[a].order) <
               std::tie(m_calls[b].due, m_calls[b].order);
    });
    for (std::size_t i : due) {
        // Cancelled (or owner removed) by an earlier call of this pass: skip.
        if (m_calls[i].dead) continue;
        m_calls[i].dead = true;
        // m_calls may grow during the call: run from copies.
        std::string owner = m_calls[i].owner.name;
        std::string method = m_calls[i].method;
        std::function<void()> call = m_calls[i].call;
        guarded(owner, method, call);
    }
    m_advancing = false;
    m_tasks.remove_if([](const Task& t) { return t.dead; });
    std::erase_if(m_calls, [](const Call& c) { return c.dead; });
}

} // namespace pk
