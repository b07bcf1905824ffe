/*
 * Holds several caches to one byte limit by repeatedly dropping the entry with the lowest use
 * stamp among them.
 */
#include "engine/render/CacheBudget.h"

#include <algorithm>

namespace pk {

void CacheBudget::leave(Member& m) {
    std::erase(m_members, &m);
}

void CacheBudget::charge(std::size_t bytes) {
    m_used += bytes;
    fit();
    // Taken after eviction, so a passing overshoot is not counted.
    m_peak = std::max(m_peak, m_used);
}

void CacheBudget::fit() {
    while (m_used > m_limit) {
        Member* victim = nullptr;
        std::uint64_t best = 0;
        for (Member* m : m_members) {
            std::uint64_t stamp = 0, frame = 0;
            // Members keep entries in order of use, so if the oldest is from this frame, the rest
            // are too.
            if (!m->oldest(stamp, frame) || frame >= m_frame) continue;
            if (!victim || stamp < best) {
                victim = m;
                best = stamp;
            }
        }
        if (!victim) return; // this frame alone needs more: keep it whole
        // The member refunds the entry's bytes, which lets the loop end.
        victim->dropOldest();
    }
}

void CacheBudget::endFrame(bool keepOnlyThisFrame) {
    if (keepOnlyThisFrame)
        for (Member* m : m_members)
            m->dropUsedBefore(m_frame);
    ++m_frame;
}

} // namespace pk
