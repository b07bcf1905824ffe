// The Renderer's drawing of only what changed: each item's signature and the
// pixels it covered are kept from frame to frame; a frame draws again the old
// and new boxes of the items that changed, came or went, and nothing else.
#include "engine/render/ArtCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace pk {
namespace {

// Beyond this many separate areas a frame draws their common boxes instead.
constexpr std::size_t kMostAreas = 4;
// A frame changing more than this share of the screen is drawn whole.
constexpr double kWholeShare = 0.6;

std::uint64_t mixed(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * 1099511628211ull;
}

std::uint64_t mixed(std::uint64_t h, const Map2D& m) {
    for (float f : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        h = mixed(h, bits);
    }
    return h;
}

std::uint64_t keyOf(const DrawItem& item, int layer) {
    return (item.object->id() << 4) | (static_cast<std::uint64_t>(item.kind) << 1) |
           static_cast<std::uint64_t>(layer);
}

} // namespace

std::uint64_t Renderer::lookOf(std::uint64_t seed, const Art* art, SDL_Color color,
                               const SDL_Vertex* vertices, int count, const int* indices,
                               int indexCount) {
    // The picture by its name: a texture's address may come back for another one.
    std::uint64_t h = mixed(seed, art ? std::hash<std::string>{}(art->key) : 0);
    std::uint32_t rgba = 0;
    std::memcpy(&rgba, &color, sizeof rgba);
    h = mixed(mixed(h, rgba), static_cast<std::uint64_t>(count));
    // The corners as drawn (on half pixels, see geometry()).
    static_assert(sizeof(SDL_Vertex) % sizeof(std::uint32_t) == 0);
    const auto* bytes = reinterpret_cast<const unsigned char*>(vertices);
    const std::size_t words = static_cast<std::size_t>(count) * sizeof(SDL_Vertex) / 4;
    for (std::size_t i = 0; i < words; ++i) {
        std::uint32_t word = 0;
        std::memcpy(&word, bytes + i * 4, sizeof word);
        h = mixed(h, word);
    }
    for (int i = 0; i < indexCount; ++i)
        h = mixed(h, static_cast<std::uint32_t>(indices[i]));
    return h;
}

std::vector<PixelRect> Renderer::redrawAreas(const Scene& scene, const DrawList& list,
                                             const Layer& world, const Layer& ui, bool fresh,
                                             bool margin, double seconds, bool onlyChanges) {
    const PixelRect screen{0, 0, m_width, m_height};
    // Where the layers land (the camera, anchors' shifts follow from it): when
    // that moves, everything does.
    std::uint64_t frameKey = mixed(mixed(1469598103934665603ull, world.toScreen), ui.toScreen);
    frameKey = mixed(frameKey, (world.clipOutside ? 1u : 0u) | (margin ? 2u : 0u));
    // A target that does not keep its pixels is drawn whole, but only when
    // something changed if the caller asks for changes only.
    const bool keepsPixels = m_options.redrawChangesOnly;
    bool whole =
        (!keepsPixels && !onlyChanges) || !m_drawnBefore || fresh || frameKey != m_frameKey;
    m_frameKey = frameKey;
    m_drawnBefore = true;

    m_nextFootprints.clear();
    std::vector<PixelRect> areas;
    const std::vector<std::string>& extended = scene.margin.extend;
    for (int layer = 0; layer < 2; ++layer) {
        const std::vector<DrawItem>& items = layer == 0 ? list.world : list.ui;
        std::vector<Footprint*>& slots = m_slots[layer];
        slots.assign(items.size(), nullptr);
        std::uint64_t before = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const DrawItem& item = items[i];
            std::uint64_t key = keyOf(item, layer);
            // What an item is drawn over counts too: two that swap places change.
            std::uint64_t signature = mixed(itemSignature(item, seconds), before);
            auto [slot, added] = m_nextFootprints.try_emplace(key);
            if (!added) whole = true; // one object drawn twice alike: not told apart
            Footprint& f = slot->second;
            f.signature = signature;
            // A mask draws nothing of its own: it looks as its signature says.
            f.seed = item.kind == DrawItem::Kind::Mask ? signature
                                                       : mixed(1469598103934665603ull, before);
            before = key;
            auto old = m_footprints.find(key);
            f.known = old != m_footprints.end();
            if (f.known) {
                f.drawn = f.drawnBefore = old->second.drawn;
                f.look = f.lookBefore = old->second.look;
                f.measure = old->second.signature != signature;
                m_footprints.erase(old);
            } else {
                f.measure = true;
            }
            f.changed = false;
            slots[i] = &f;
        }
    }
    for (const auto& [key, gone] : m_footprints)
        areas.push_back(gone.drawn);
    m_footprints.swap(m_nextFootprints);

    if (!whole) {
        // How the items whose signature changed look now, and where they land:
        // measured by drawing them without pixels.
        for (const std::vector<Footprint*>& slots : m_slots)
            for (Footprint* f : slots)
                if (f->measure) {
                    f->drawn = {};
                    f->look = f->seed;
                }
        m_measuring = true;
        drawLayer(list.world, world, seconds, 0);
        drawLayer(list.ui, ui, seconds, 1);
        m_measuring = false;
        m_record = nullptr;
        for (int layer = 0; layer < 2; ++layer) {
            const std::vector<DrawItem>& items = layer == 0 ? list.world : list.ui;
            for (std::size_t i = 0; i < items.size(); ++i) {
                Footprint& f = *m_slots[layer][i];
                f.changed = f.measure && (!f.known || f.look != f.lookBefore);
                if (!f.changed) continue;
                // A mask cuts pictures it does not draw; a background carried on
                // into the margin is drawn there too.
                const DrawItem& item = items[i];
                if (item.kind == DrawItem::Kind::Mask ||
                    (margin && std::find(extended.begin(), extended.end(), item.object->name()) !=
                                   extended.end()))
                    whole = true;
                areas.push_back(f.drawnBefore);
                areas.push_back(f.drawn);
            }
        }
    }
    if (!whole) {
        for (PixelRect& a : areas)
            a = a.clippedTo(screen);
        areas = mergeRects(std::move(areas), kMostAreas);
        if (areas.empty()) return areas;
        // A target that does not keep its pixels is drawn whole when anything changed.
        if (keepsPixels) {
            long long changed = 0;
            for (const PixelRect& a : areas)
                changed += a.area();
            if (static_cast<double>(changed) <= kWholeShare * static_cast<double>(screen.area()))
                return areas;
        }
    }
    // Drawn whole: every item's footprint and look are recorded as it is drawn.
    for (auto& [key, f] : m_footprints) {
        f.drawn = {};
        f.look = f.seed;
    }
    m_recordAll = true;
    return {screen};
}

void Renderer::beginArea(const PixelRect& area, bool whole, SDL_Color background) {
    m_area = area;
    m_clipped = false;
    SDL_SetRenderDrawColor(m_target, background.r, background.g, background.b, 255);
    if (whole) {
        setClip(nullptr);
        SDL_RenderClear(m_target);
    } else {
        // A clear would ignore the clip: the area alone is filled.
        setClip(&area);
        SDL_Rect r{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
        SDL_SetRenderDrawBlendMode(m_target, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(m_target, &r);
    }
    // Pictureless quads take the draw blend mode (the software back end draws
    // them as filled rectangles): without this their alpha would be ignored.
    SDL_SetRenderDrawBlendMode(m_target, SDL_BLENDMODE_BLEND);
}

void Renderer::setClip(const PixelRect* rect) {
    const PixelRect screen{0, 0, m_width, m_height};
    m_clip = rect ? rect->clippedTo(screen) : screen;
    if (m_clip == screen) {
        SDL_RenderSetClipRect(m_target, nullptr);
        return;
    }
    // (An empty clip rectangle would mean no clip to SDL: geometry() leaves out
    // whatever does not overlap m_clip, so nothing is drawn then.)
    SDL_Rect r{m_clip.x0, m_clip.y0, std::max(1, m_clip.x1 - m_clip.x0),
               std::max(1, m_clip.y1 - m_clip.y0)};
    SDL_RenderSetClipRect(m_target, &r);
}

} // namespace pk
