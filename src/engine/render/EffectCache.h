#pragma once
// Textures made on the CPU from a raster (dissolve steps, pictures with mask
// holes), kept by a key that says everything they depend on, so an effect that
// holds still costs nothing per frame. Not for plain art (ArtCache).

#include "engine/render/ArtCache.h"
#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace pk {

class EffectCache {
public:
    /// `renderer` must outlive the cache.
    explicit EffectCache(SDL_Renderer* renderer) : m_renderer(renderer) {}

    /// The texture stored under `key`, made from `make`'s surface (kPixelFormat)
    /// the first time; null when `make` gives nothing. Valid until endFrame/clear.
    const Art* get(const std::string& key, const std::function<SurfacePtr()>& make);
    void endFrame();
    void clear() { m_entries.clear(); }
    std::size_t size() const { return m_entries.size(); }
    int made() const { return m_made; }

private:
    struct Entry {
        Art art;
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* m_renderer;
    std::unordered_map<std::string, Entry> m_entries;
    std::uint64_t m_frame = 0;
    int m_made = 0;
};

} // namespace pk
