#pragma once
// The memory the drawing's caches (rasters, effect results, texts, the
// margin's edge lines) may hold together, counted in the bytes of their
// pixels, textures and kept surfaces alike, and their shared order of
// use: when a new entry would go over the budget, the least recently used
// entries of any cache go first. Nothing a frame has drawn is dropped during
// that frame, so what a frame holds stays valid until it ends.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pk {

class CacheBudget {
public:
    /// Enough for everything a 1280 x 720 screen shows several times over.
    static constexpr std::size_t kDefaultBytes = std::size_t{64} << 20;

    /// One cache under the budget (see BudgetedMap).
    class Member {
    public:
        virtual ~Member() = default;
        /// The use stamp of its least recently used entry; false when empty.
        virtual bool oldest(std::uint64_t& stamp, std::uint64_t& frame) const = 0;
        virtual void dropOldest() = 0;
        /// Drops every entry last used before `frame`.
        virtual void dropUsedBefore(std::uint64_t frame) = 0;
    };

    explicit CacheBudget(std::size_t bytes = kDefaultBytes) : m_limit(bytes) {}
    CacheBudget(const CacheBudget&) = delete;
    CacheBudget& operator=(const CacheBudget&) = delete;

    std::size_t limit() const { return m_limit; }
    std::size_t used() const { return m_used; }
    /// The most `used` has been since the budget was made (tests, benchmarks).
    std::size_t peak() const { return m_peak; }

    void join(Member& m) { m_members.push_back(&m); }
    void leave(Member& m);

    std::uint64_t frame() const { return m_frame; }
    std::uint64_t nextStamp() { return ++m_stamp; }
    void charge(std::size_t bytes);
    void refund(std::size_t bytes) { m_used -= bytes < m_used ? bytes : m_used; }

    /// Drops least recently used entries, none used in this frame, until the
    /// total fits the budget (or only this frame's entries are left).
    void fit();
    /// Ends a frame. `keepOnlyThisFrame`: drop everything this frame did not
    /// draw (a new scene, a new window size: what is gone is not coming back).
    void endFrame(bool keepOnlyThisFrame);

private:
    std::size_t m_limit;
    std::size_t m_used = 0;
    std::size_t m_peak = 0;
    std::uint64_t m_frame = 1;
    std::uint64_t m_stamp = 0;
    std::vector<Member*> m_members;
};

} // namespace pk
