/*
 * Rectangle arithmetic for partial redraws: float boxes become padded pixel boxes, and lists of
 * them shrink to a few disjoint areas. An empty rectangle is neutral throughout, whatever its
 * coordinates.
 */
#include "engine/render/RedrawArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pk {

void PixelRect::unite(const PixelRect& o) {
    if (o.empty()) return;
    // Without this, a default rectangle at 0,0 would stretch the union to the origin.
    if (empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

PixelRect PixelRect::clippedTo(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    // A miss leaves inverted edges; zeros make all empty results compare equal.
    return r.empty() ? PixelRect{} : r;
}

PixelRect pixelsAround(float x0, float y0, float x1, float y1) {
    // Far past any screen (callers leave such shapes out) or NaN: nothing.
    constexpr float kFar = 1 << 20;
    // Negated so that NaN, failing every comparison, also returns; the int casts below stay in
    // range.
    if (!(std::fabs(x0) < kFar && std::fabs(y0) < kFar && std::fabs(x1) < kFar &&
          std::fabs(y1) < kFar))
        return {};
    // For example, 2.3..5.1 becomes 1..7, end exclusive.
    return {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
            static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
}

std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, std::size_t most) {
    std::erase_if(rects, [](const PixelRect& r) { return r.empty(); });
    // With 0, a lone rectangle would be united with itself and erased.
    most = std::max<std::size_t>(most, 1);
    for (;;) {
        // Overlapping ones are always merged (an area drawn twice costs twice);
        // past `most`, the pair whose union adds the least area.
        std::size_t bi = 0, bj = 0;
        long long best = std::numeric_limits<long long>::max();
        for (std::size_t a = 0; a < rects.size(); ++a)
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                PixelRect u = rects[a];
                u.unite(rects[b]);
                // Disjoint pairs cost at least 0, so -1 always wins.
                long long cost =
                    rects[a].overlaps(rects[b]) ? -1 : u.area() - rects[a].area() - rects[b].area();
                if (cost < best) {
                    best = cost;
                    bi = a;
                    bj = b;
                }
            }
        if (best >= 0 && rects.size() <= most) return rects;
        // The grown union may overlap others, hence the full rescan; bj > bi, so erasing keeps bi
        // in place.
        rects[bi].unite(rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

} // namespace pk
