#pragma once
// Textures made on the CPU from a raster (dissolve steps, pictures with mask
// holes), kept by a key that says everything they depend on, so an effect that
// holds still costs nothing per frame. Not for plain art (ArtCache).

#include "engine/render/ArtCache.h"
#include "engine/render/BudgetedMap.h"
#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace pk {

class EffectCache {
public:
    /// `renderer` must outlive the cache; its textures count against `budget`
    /// (shared with the other caches), or against one of its own.
    explicit EffectCache(SDL_Renderer* renderer, CacheBudget* budget = nullptr);

    /// The texture stored under `key`, made from `make`'s surface (kPixelFormat)
    /// the first time; null when `make` gives nothing. Valid until endFrame/clear.
    const Art* get(const std::string& key, const std::function<SurfacePtr()>& make);
    void endFrame();
    void clear() { m_entries.clear(); }
    bool contains(const std::string& key) const;
    std::size_t size() const { return m_entries.size(); }
    /// The bytes its textures take, as SDL holds them (tests of the accounting).
    std::size_t heldBytes() const;
    int made() const { return m_made; }

private:
    struct Entry {
        Art art;
        TexturePtr texture;
    };
    SDL_Renderer* m_renderer;
    std::unique_ptr<CacheBudget> m_ownBudget; // when none is shared
    BudgetedMap<Entry> m_entries;
    int m_frames = 0;
    int m_made = 0;
};

} // namespace pk
