#include "engine/render/EffectCache.h"

#include "engine/render/Pixels.h"

namespace pk {
namespace {
// Effects change while they play; a finished one is soon not needed again.
constexpr std::uint64_t kIdleFrames = 120;
} // namespace

const Art* EffectCache::get(const std::string& key, const std::function<SurfacePtr()>& make) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        Entry e;
        e.art.key = key;
        if (SurfacePtr s = make()) {
            e.texture = upload(m_renderer, s.get());
            e.art.texture = e.texture.get();
            e.art.opaque = isOpaque(s.get());
            e.art.width = s->w;
            e.art.height = s->h;
        }
        ++m_made;
        it = m_entries.emplace(key, std::move(e)).first;
    }
    it->second.lastUsed = m_frame;
    return it->second.art.texture ? &it->second.art : nullptr;
}

void EffectCache::endFrame() {
    ++m_frame;
    if (m_frame % 30 != 0) return;
    std::erase_if(m_entries,
                  [&](const auto& kv) { return kv.second.lastUsed + kIdleFrames < m_frame; });
}

} // namespace pk
