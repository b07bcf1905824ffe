#include "engine/render/EffectCache.h"

#include "engine/render/Pixels.h"

namespace pk {
namespace {
// The budget drops the least recently used first; this only lets go of what
// nothing has drawn for half a minute of drawn frames (a looping wave or turn
// comes back to its steps well within that, and is then not made again).
constexpr std::uint64_t kIdleFrames = 1800;

CacheBudget& budgetOr(CacheBudget* shared, std::unique_ptr<CacheBudget>& own) {
    if (shared) return *shared;
    own = std::make_unique<CacheBudget>();
    return *own;
}
} // namespace

EffectCache::EffectCache(SDL_Renderer* renderer, CacheBudget* budget)
    : m_renderer(renderer), m_entries(budgetOr(budget, m_ownBudget)) {}

const Art* EffectCache::get(const std::string& key, const std::function<SurfacePtr()>& make) {
    Entry* found = m_entries.find(key);
    if (!found) {
        Entry e;
        e.art.key = key;
        std::size_t bytes = 0;
        if (SurfacePtr s = make()) {
            e.texture = upload(m_renderer, s.get());
            e.art.texture = e.texture.get();
            e.art.opaque = isOpaque(s.get());
            e.art.width = s->w;
            e.art.height = s->h;
            bytes = pixelBytes(s.get()); // the texture's: the surface goes now
        }
        ++m_made;
        found = &m_entries.insert(key, std::move(e), bytes);
    }
    return found->art.texture ? &found->art : nullptr;
}

std::size_t EffectCache::heldBytes() const {
    std::size_t bytes = 0;
    m_entries.forEach([&](const Entry& e) { bytes += pixelBytes(e.texture.get()); });
    return bytes;
}

bool EffectCache::contains(const std::string& key) const {
    return m_entries.contains(key);
}

void EffectCache::endFrame() {
    if (++m_frames % 30 == 0) m_entries.dropIdle(kIdleFrames);
    if (m_ownBudget) m_ownBudget->endFrame(false);
}

} // namespace pk
