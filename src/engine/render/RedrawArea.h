#pragma once
// Rectangles of screen pixels, for drawing again only the part of a frame
// that changed: the boxes each drawn item covered, and their merging into the
// few areas a frame redraws.

#include <cstddef>
#include <vector>

namespace pk {

/// Pixels x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : 1LL * (x1 - x0) * (y1 - y0); }
    bool overlaps(const PixelRect& o) const {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    /// Grows to cover `o` too (an empty one adds nothing).
    void unite(const PixelRect& o);
    PixelRect clippedTo(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

/// The box of screen coordinates x0..x1, y0..y1 grown to whole pixels, with a
/// pixel to spare on every side (a quad's edge pixels are blended).
PixelRect pixelsAround(float x0, float y0, float x1, float y1);

/// Covers every rectangle of `rects` with at most `most` rectangles, merging
/// first the two whose union adds the least area. Empty ones are dropped.
std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, std::size_t most);

} // namespace pk
