#include "engine/render/Renderer.h"

#include "engine/input/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/EdgeLine.h"
#include "engine/render/Pixels.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

// What a screen of another shape than 16:9 shows beyond the design area (the
// scene's margin): its colour, its picture, or its background's edges carried on.

namespace pk {
namespace {

struct Box {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool overlaps(const Box& o) const {
        return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
    }
};

float axisLength(const Affine& m, int column) {
    const float* c = &m.m[static_cast<std::size_t>(column) * 3];
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
}

} // namespace

void Renderer::drawMargin(const Scene& scene, const DrawList& list, const Layer& world,
                          const Layer& ui) {
    const Margin& m = scene.margin;
    const Viewport::Box box = world.camera.viewport.designBox();
    const auto fw = static_cast<float>(m_width), fh = static_cast<float>(m_height);
    if (!m.image.empty()) {
        // A design-area sized picture, scaled evenly to cover the whole window.
        float k = std::max(fw / box.width, fh / box.height);
        Vec2 need{box.width * k, box.height * k};
        const Art& art = m_art.picture(m.image, need, false, false, "/margin");
        stretchBlit(art,
                    {box.left + (box.width - need.x) / 2, box.top + (box.height - need.y) / 2,
                     need.x, need.y},
                    0, 1, 0, 1);
    }
    if (m.extend.empty()) return;
    // The first named background that shows in the design area.
    const Box design{box.left, box.top, box.left + box.width, box.top + box.height};
    for (const std::string& name : m.extend)
        for (const auto& [items, layer] :
             {std::pair{&list.world, &world}, std::pair{&list.ui, &ui}})
            for (const DrawItem& item : *items) {
                if (item.kind != DrawItem::Kind::Sprite || item.object->name() != name) continue;
                const Sprite& s = *item.object->sprite;
                if (s.image.empty()) continue;
                Layer at = layer->at(*item.object);
                // Only an upright, unmirrored background has plain edges to
                // carry on: its screen map has no turn and no flip.
                Map2D toScreen = at.toScreen.after(Map2D::of(item.world));
                if (std::fabs(toScreen.b) > 1e-4f || std::fabs(toScreen.c) > 1e-4f ||
                    toScreen.a <= 0 || toScreen.d >= 0)
                    continue;
                Vec2 lo{-s.pivot.x * s.size.x, -s.pivot.y * s.size.y};
                Vec2 p = toScreen.apply(lo), q = toScreen.apply(lo + s.size);
                float x0 = std::round(std::min(p.x, q.x)), x1 = std::round(std::max(p.x, q.x));
                float y0 = std::round(std::min(p.y, q.y)), y1 = std::round(std::max(p.y, q.y));
                if (x1 - x0 < 2 || y1 - y0 < 2 || !Box{x0, y0, x1, y1}.overlaps(design)) continue;
                // As drawSprite asks for it, so it is the raster already drawn.
                Vec2 need{std::fabs(s.size.x) * axisLength(item.world, 0) * at.pixelsPerUnitX,
                          std::fabs(s.size.y) * axisLength(item.world, 1) * at.pixelsPerUnitY};
                const Art& art =
                    m_art.picture(s.image, need, s.flipX, s.flipY, item.object->path());
                if (art.broken || art.width < 4 || art.height < 4) return;
                if (m.mirror)
                    mirrorEdges(art, {x0, y0, x1 - x0, y1 - y0});
                else
                    extendEdges(art, {x0, y0, x1 - x0, y1 - y0}, at);
                return;
            }
}

void Renderer::extendEdges(const Art& art, SDL_FRect rect, const Layer& at) {
    SDL_Surface* pixels = m_art.pixels(art);
    if (!pixels) return;
    const auto fw = static_cast<float>(m_width), fh = static_cast<float>(m_height);
    const float x0 = rect.x, x1 = rect.x + rect.w, y0 = rect.y, y1 = rect.y + rect.h;
    // Art pixels a design unit, along and across.
    const float perUnitX = static_cast<float>(art.width) / rect.w * at.pixelsPerUnitX;
    const float perUnitY = static_cast<float>(art.height) / rect.h * at.pixelsPerUnitY;
    // A line a little inside each edge (an outline drawn along the picture's very
    // edge would otherwise become a band), softened over a third of a unit.
    auto keyOf = [&](Edge edge) {
        return art.key + "#edge" + std::to_string(static_cast<int>(edge));
    };
    auto line = [&](Edge edge) -> const Art* {
        bool across = edge == Edge::Top || edge == Edge::Bottom;
        std::string key = keyOf(edge);
        EdgeArt* found = m_edgeLines.find(key);
        if (!found) {
            float inset = 0.06f * (across ? perUnitY : perUnitX);
            float radius = 0.33f * (across ? perUnitX : perUnitY);
            SurfacePtr s = edgeLine(pixels, edge, static_cast<int>(std::lround(inset)),
                                    std::max(1, static_cast<int>(std::lround(radius))));
            EdgeArt e;
            std::size_t bytes = 0;
            if (s) {
                e.texture = upload(m_target, s.get());
                e.art = {e.texture.get(), s->w, s->h, key, false, isOpaque(s.get())};
                bytes = pixelBytes(s.get()); // the texture's: the line goes now
            }
            // The budget never drops what this frame has drawn, so the lines
            // made before this one stay valid until the frame ends.
            found = &m_edgeLines.insert(key, std::move(e), bytes);
        }
        return found->texture ? &found->art : nullptr;
    };
    const Art* top = line(Edge::Top);
    const Art* bottom = line(Edge::Bottom);
    const Art* left = line(Edge::Left);
    const Art* right = line(Edge::Right);
    // Each strip reaches one pixel under the picture, so no seam shows.
    float cx0 = std::max(0.0f, x0), cx1 = std::min(fw, x1);
    float cy0 = std::max(0.0f, y0), cy1 = std::min(fh, y1);
    struct Span {
        float from, to, t0, t1;
        bool shown;
    };
    const Span cols[3] = {{0, x0 + 1, 0, 0, x0 > 0},
                          {cx0, cx1, (cx0 - x0) / (x1 - x0), (cx1 - x0) / (x1 - x0), cx1 > cx0},
                          {x1 - 1, fw, 1, 1, x1 < fw}};
    const Span rows[3] = {{0, y0 + 1, 0, 0, y0 > 0},
                          {cy0, cy1, (cy0 - y0) / (y1 - y0), (cy1 - y0) / (y1 - y0), cy1 > cy0},
                          {y1 - 1, fh, 1, 1, y1 < fh}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            if ((r == 1 && c == 1) || !rows[r].shown || !cols[c].shown) continue;
            SDL_FRect to{cols[c].from, rows[r].from, cols[c].to - cols[c].from,
                         rows[r].to - rows[r].from};
            if (r == 1) {
                // A side: the side's line, stretched outwards.
                if (const Art* a = c == 0 ? left : right)
                    stretchBlit(*a, to, 0, 1, rows[r].t0, rows[r].t1);
                continue;
            }
            const Art* a = r == 0 ? top : bottom;
            if (!a) continue;
            if (c == 1) {
                stretchBlit(*a, to, cols[c].t0, cols[c].t1, 0, 1);
            } else {
                // A corner: the end of the top or bottom line (two texels: the
                // software back end truncates texel ranges).
                float two = 2.0f / static_cast<float>(a->width);
                stretchBlit(*a, to, c == 0 ? 0 : 1 - two, c == 0 ? two : 1, 0, 1);
            }
        }
}

void Renderer::mirrorEdges(const Art& art, SDL_FRect rect) {
    const auto fw = static_cast<float>(m_width), fh = static_cast<float>(m_height);
    const float x0 = rect.x, x1 = rect.x + rect.w, y0 = rect.y, y1 = rect.y + rect.h;
    // One span along an axis: screen from..to and the picture's texels there,
    // reflected at the picture's edge beyond it (at most one picture deep).
    struct Span {
        float from, to, t0, t1;
    };
    auto spans = [](float lo, float hi, float size) {
        float len = hi - lo;
        float before = std::min(lo, len), after = std::min(size - hi, len);
        float c0 = std::max(0.0f, lo), c1 = std::min(size, hi);
        return std::array<Span, 3>{Span{lo - before, lo, before / len, 0},
                                   Span{c0, c1, (c0 - lo) / len, (c1 - lo) / len},
                                   Span{hi, hi + after, 1, 1 - after / len}};
    };
    const auto cols = spans(x0, x1, fw), rows = spans(y0, y1, fh);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            if (r == 1 && c == 1) continue;
            stretchBlit(
                art,
                {cols[c].from, rows[r].from, cols[c].to - cols[c].from, rows[r].to - rows[r].from},
                cols[c].t0, cols[c].t1, rows[r].t0, rows[r].t1);
        }
}

void Renderer::stretchBlit(const Art& art, SDL_FRect to, float u0, float u1, float v0, float v1) {
    if (to.w <= 0 || to.h <= 0) return;
    const SDL_Color white{255, 255, 255, 255};
    // Top left first, sharing the top-left to bottom-right diagonal (see emit).
    SDL_Vertex v[4] = {{{to.x, to.y}, white, {u0, v0}},
                       {{to.x + to.w, to.y}, white, {u1, v0}},
                       {{to.x + to.w, to.y + to.h}, white, {u1, v1}},
                       {{to.x, to.y + to.h}, white, {u0, v1}}};
    constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    geometry(&art, white, v, 4, kQuad, 6);
}

} // namespace pk
