#pragma once
// The store behind each drawing cache: entries by key in order of use, every
// entry's pixel bytes charged to the shared CacheBudget, which may drop the
// least recently used ones (never one used in the current frame).

#include "engine/render/CacheBudget.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

namespace pk {

template <class Entry> class BudgetedMap final : public CacheBudget::Member {
public:
    explicit BudgetedMap(CacheBudget& budget) : m_budget(budget) { m_budget.join(*this); }
    ~BudgetedMap() override {
        clear();
        m_budget.leave(*this);
    }
    BudgetedMap(const BudgetedMap&) = delete;
    BudgetedMap& operator=(const BudgetedMap&) = delete;

    /// The entry under `key`, now the most recently used; null when there is none.
    Entry* find(const std::string& key) {
        auto it = m_slots.find(key);
        if (it == m_slots.end()) return nullptr;
        touch(it->second);
        return &it->second.entry;
    }
    /// Stores `entry` holding `bytes` of pixels (replacing any under `key`);
    /// may drop older entries of any cache to fit the budget.
    Entry& insert(const std::string& key, Entry entry, std::size_t bytes) {
        erase(key);
        auto [it, _] = m_slots.emplace(key, Slot{std::move(entry), {}, 0, 0, 0});
        Slot& slot = it->second;
        slot.order = m_order.insert(m_order.end(), key);
        touch(slot);
        charge(slot, bytes);
        return slot.entry;
    }
    /// The pixels of the entry under `key` are now `bytes` (a copy kept for effects).
    void recharge(const std::string& key, std::size_t bytes) {
        auto it = m_slots.find(key);
        if (it != m_slots.end()) charge(it->second, bytes);
    }
    void erase(const std::string& key) {
        auto it = m_slots.find(key);
        if (it == m_slots.end()) return;
        m_budget.refund(it->second.bytes);
        m_order.erase(it->second.order);
        m_slots.erase(it);
    }
    /// Drops entries last used more than `frames` frames ago.
    void dropIdle(std::uint64_t frames) {
        std::uint64_t now = m_budget.frame();
        dropIf([&](const Slot& s) { return s.frame + frames < now; });
    }
    void clear() {
        dropIf([](const Slot&) { return true; });
    }
    std::size_t size() const { return m_slots.size(); }
    CacheBudget& budget() { return m_budget; }
    /// Calls `f` with every entry, in no particular order.
    template <class F> void forEach(F&& f) const {
        for (const auto& [key, slot] : m_slots)
            f(slot.entry);
    }
    bool contains(const std::string& key) const { return m_slots.count(key) != 0; }

    bool oldest(std::uint64_t& stamp, std::uint64_t& frame) const override {
        if (m_order.empty()) return false;
        const Slot& s = m_slots.at(m_order.front());
        stamp = s.stamp;
        frame = s.frame;
        return true;
    }
    void dropOldest() override {
        if (!m_order.empty()) erase(std::string(m_order.front()));
    }
    void dropUsedBefore(std::uint64_t frame) override {
        dropIf([&](const Slot& s) { return s.frame < frame; });
    }

private:
    struct Slot {
        Entry entry;
        std::list<std::string>::iterator order;
        std::uint64_t stamp, frame;
        std::size_t bytes;
    };

    void touch(Slot& s) {
        s.stamp = m_budget.nextStamp();
        s.frame = m_budget.frame();
        m_order.splice(m_order.end(), m_order, s.order);
    }
    void charge(Slot& slot, std::size_t bytes) {
        m_budget.refund(slot.bytes);
        slot.bytes = bytes;
        m_budget.charge(bytes);
    }
    template <class F> void dropIf(F&& pred) {
        for (auto it = m_slots.begin(); it != m_slots.end();) {
            if (pred(it->second)) {
                m_budget.refund(it->second.bytes);
                m_order.erase(it->second.order);
                it = m_slots.erase(it);
            } else {
                ++it;
            }
        }
    }

    CacheBudget& m_budget;
    std::unordered_map<std::string, Slot> m_slots;
    std::list<std::string> m_order; ///< keys, least recently used first
};

} // namespace pk
