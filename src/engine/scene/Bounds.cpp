/*
 * Works out world-space boxes for what an object shows and for where it can be hit, plus its
 * sorting order. Both box functions build a local rectangle from the object's parts and pass it
 * through around(), which applies the world matrix. Particles are the exception, since their
 * positions are already in world space. Visibility flags are not looked at, so a hidden sprite
 * still has bounds.
 */
#include "engine/scene/Bounds.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cfloat>

namespace pk {
namespace {

// All four corners are needed because a turn can make any of them the extreme one: a 2 by 1 box
// turned by 90 degrees comes out 1 wide and 2 high. The rectangle starts inside out so the first
// corner sets both ends.
Rect around(const Affine& m, Vec2 lo, Vec2 hi) {
    Rect r{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (Vec2 c : {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}}) {
        Vec3 w = m.apply({c.x, c.y, 0});
        r.minX = std::min(r.minX, w.x);
        r.minY = std::min(r.minY, w.y);
        r.maxX = std::max(r.maxX, w.x);
        r.maxY = std::max(r.maxY, w.y);
    }
    return r;
}

// Rounded fonts run about this wide per letter, relative to the letter height.
constexpr float kLetterWidth = 0.55f;

} // namespace

std::optional<Rect> rendererBounds(const SceneObject& o) {
    Affine m = o.worldMatrix();
    if (o.sprite) {
        const Sprite& s = *o.sprite;
        // The pivot lands on the local origin: size 2 by 1 with pivot (0.5, 0) spans (-1, 0) to
        // (1, 1).
        Vec2 lo{-s.pivot.x * s.size.x, -s.pivot.y * s.size.y};
        return around(m, lo, lo + s.size);
    }
    auto textBox = [&](const std::string& text, float size) {
        // An estimate that needs no font: "Tree" at size 0.5 is 4 * 0.5 * 0.55 = 1.1 wide. Empty
        // text counts as one letter, so its box keeps some width.
        float w = std::max<std::size_t>(1, text.size()) * size * kLetterWidth;
        return around(m, {-w / 2, -size / 2}, {w / 2, size / 2});
    };
    if (o.textMesh) return textBox(o.textMesh->text, o.textMesh->size);
    if (o.uiText) return textBox(o.uiText->text, o.uiText->size);
    if (o.fillImage) {
        Vec2 h = o.fillImage->size * 0.5f;
        return around(m, Vec2{0, 0} - h, h);
    }
    if (o.particles) {
        Vec3 p = o.worldPosition();
        // Starts at the emitter, so with no live particles the result is a single point rather
        // than nothing. Particle centres are merged, not their sizes.
        Rect r{p.x, p.y, p.x, p.y};
        for (auto& q : o.particles->particles) {
            r.minX = std::min(r.minX, q.pos.x);
            r.minY = std::min(r.minY, q.pos.y);
            r.maxX = std::max(r.maxX, q.pos.x);
            r.maxY = std::max(r.maxY, q.pos.y);
        }
        return r;
    }
    return std::nullopt;
}

std::optional<Rect> hitBounds(const SceneObject& o) {
    Affine m = o.worldMatrix();
    std::optional<Rect> r;
    auto merge = [&](Rect x) {
        // The first enabled area replaces the empty result; merging with a default Rect would pull
        // the origin into the box.
        if (!r) {
            r = x;
            return;
        }
        r->minX = std::min(r->minX, x.minX);
        r->minY = std::min(r->minY, x.minY);
        r->maxX = std::max(r->maxX, x.maxX);
        r->maxY = std::max(r->maxY, x.maxY);
    };
    if (o.box2dHit && o.box2dHit->enabled) {
        Vec2 h = o.box2dHit->size * 0.5f;
        merge(around(m, o.box2dHit->offset - h, o.box2dHit->offset + h));
    }
    if (o.boxHit && o.boxHit->enabled) {
        Vec2 c{o.boxHit->center.x, o.boxHit->center.y};
        Vec2 h{o.boxHit->size.x / 2, o.boxHit->size.y / 2};
        merge(around(m, c - h, c + h));
    }
    if (o.capsuleHit && o.capsuleHit->enabled) {
        const CapsuleHit& c = *o.capsuleHit;
        // Height includes the round ends, so it cannot be less than the diameter: height 2 and
        // radius 0.5 give half 1, but height 0.5 gives half 0.5.
        float half = std::max(c.height / 2, c.radius);
        Vec2 h = c.direction == 0 ? Vec2{half, c.radius} : Vec2{c.radius, half};
        Vec2 ctr{c.center.x, c.center.y};
        merge(around(m, ctr - h, ctr + h));
    }
    if (o.polygonHit && o.polygonHit->enabled && !o.polygonHit->points.empty()) {
        // The points are boxed before the transform, so for a turned polygon the result can be
        // larger than its tightest box.
        Vec2 lo{FLT_MAX, FLT_MAX}, hi{-FLT_MAX, -FLT_MAX};
        for (Vec2 p : o.polygonHit->points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        merge(around(m, lo + o.polygonHit->offset, hi + o.polygonHit->offset));
    }
    return r;
}

int renderOrder(const SceneObject& o) {
    if (o.sprite) return o.sprite->order;
    if (o.textMesh) return o.textMesh->order;
    if (o.particles) return o.particles->order;
    return 0;
}

} // namespace pk
