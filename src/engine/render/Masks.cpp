/*
 * Lowers a picture's alpha where mask shapes lie over it. For each mask, cutOne maps the mask's
 * box back to picture pixels to bound the work, then takes each pixel centre there into the box
 * and finds its cover from the mask's picture or from an ellipse. Masks work in turn on what the
 * earlier ones left: two half covers take alpha 255 to 128, then to 64.
 */
#include "engine/render/Masks.h"

#include "engine/render/Pixels.h"

#include <algorithm>
#include <cmath>

namespace pk {
namespace {

float sampleAlpha(const SDL_Surface* s, float u, float v) {
    // Bilinear, so a small mask picture still cuts a smooth edge.
    float x = u * static_cast<float>(s->w) - 0.5f;
    // v runs up while rows run down, hence 1 - v. The half moves from pixel edges to centres: in 4
    // rows, v = 0.5 gives y = 1.5, midway between rows 1 and 2.
    float y = (1 - v) * static_cast<float>(s->h) - 0.5f;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int px, int py) -> float {
        px = std::clamp(px, 0, s->w - 1);
        py = std::clamp(py, 0, s->h - 1);
        return static_cast<float>(alphaOf(row(s, py)[px])) / 255.0f;
    };
    float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

void cutOne(SDL_Surface* target, const MaskShape& m) {
    Map2D back;
    if (!m.toMask.inverse(back)) return; // squashed flat: covers nothing
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // All four corners are needed, since a turned mask can have its extremes at any of them.
    for (Vec2 c : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        Vec2 p = back.apply(c);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int x1 = std::min(target->w, static_cast<int>(std::ceil(maxX)) + 1);
    int y1 = std::min(target->h, static_cast<int>(std::ceil(maxY)) + 1);
    // About one and a half pixels of soft edge, in the mask's box units.
    float pixel = std::sqrt(std::fabs(m.toMask.determinant()));
    // d grows by 2 across half a box twice as fast as uv, so 3 * pixel spans 1.5 pixels: a box 100
    // pixels wide gives pixel 0.01, soft 0.03 and a step in d of 0.02 per pixel. The lower bound
    // keeps the division below from blowing up.
    float soft = std::max(1e-4f, 3.0f * pixel);
    for (int y = y0; y < y1; ++y) {
        Uint32* p = row(target, y);
        for (int x = x0; x < x1; ++x) {
            Uint8 a = alphaOf(p[x]);
            if (a == 0) continue;
            Vec2 uv = m.toMask.apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) continue;
            float cover;
            if (m.alpha) {
                cover = sampleAlpha(m.alpha, uv.x, uv.y);
            } else {
                float dx = 2 * uv.x - 1, dy = 2 * uv.y - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // Cover is one half on the ellipse itself (d = 1) and reaches 1 at soft / 2 inside
                // it.
                cover = std::clamp((1 - d) / soft + 0.5f, 0.0f, 1.0f);
            }
            if (cover <= 0) continue;
            // Only alpha changes, as the colour is not premultiplied: alpha 200 under cover 0.25
            // becomes 150.
            p[x] = withAlpha(p[x], static_cast<Uint8>(std::lround(a * (1 - cover))));
        }
    }
}

} // namespace

void cutMasks(SDL_Surface* target, const std::vector<MaskShape>& masks) {
    for (const MaskShape& m : masks)
        cutOne(target, m);
}

} // namespace pk
