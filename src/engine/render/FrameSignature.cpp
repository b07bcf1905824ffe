/*
 * Feeds the target's size, the camera and both layers of the draw list into one running 64-bit
 * hash, field by field in a fixed order, so unchanged state gives the same number again. addItem
 * reads the fields that belong to an item's kind and reports whether the item also depends on game
 * time; its callers mix the time in only then. FrameGate compares the result with the number it
 * kept from the last frame it let through.
 */
#include "engine/render/FrameSignature.h"

#include "engine/input/Viewport.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

#include <cstring>
#include <string>

namespace pk {
namespace {

// FNV-1a over the bytes of each value: cheap next to drawing, and a change in
// any bit of any field changes the result.
struct Hasher {
    std::uint64_t h = 1469598103934665603ull;

    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    }
    // Hashes the raw bytes, so T must have no padding, which could differ between equal values;
    // strings, vectors and colours therefore have their own overloads.
    template <class T> void add(const T& v) { bytes(&v, sizeof v); }
    // The length goes first, so that "ab" followed by "c" does not feed the same bytes as "a"
    // followed by "bc".
    void add(const std::string& s) {
        add(s.size());
        bytes(s.data(), s.size());
    }
    void add(Vec2 v) {
        add(v.x);
        add(v.y);
    }
    void add(Vec3 v) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    void add(Color c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
};

// Returns whether the item moves on its own with game time (a jelly wobble).
bool addItem(Hasher& h, const DrawItem& item) {
    const SceneObject& o = *item.object;
    h.add(static_cast<int>(item.kind));
    h.add(o.id());
    for (float v : item.world.m)
        h.add(v);
    h.add(item.order);
    h.add(item.root);
    switch (item.kind) {
    case DrawItem::Kind::Sprite:
    case DrawItem::Kind::Mask: {
        const Sprite& s = *o.sprite;
        h.add(s.image);
        h.add(s.size);
        h.add(s.pivot);
        h.add(s.color);
        // Without a toolkit sprite a default Color is fed in its place, so the fields after it
        // keep their position in the hash.
        h.add(o.toolkitSprite ? o.toolkitSprite->color : Color{});
        h.add(s.flipX);
        h.add(s.flipY);
        h.add(s.dissolve);
        h.add(s.jelly);
        // A mask with the jelly flag still hashes the flag but does not count as moving.
        return s.jelly && item.kind == DrawItem::Kind::Sprite;
    }
    case DrawItem::Kind::TextMesh:
        h.add(o.textMesh->text);
        h.add(o.textMesh->size);
        h.add(o.textMesh->color);
        return false;
    case DrawItem::Kind::UiText:
        h.add(o.uiText->text);
        h.add(o.uiText->size);
        h.add(o.uiText->color);
        return false;
    case DrawItem::Kind::Fill: {
        const FillImage& f = *o.fillImage;
        h.add(f.image);
        h.add(f.size);
        h.add(f.amount);
        h.add(f.color);
        h.add(f.horizontal);
        h.add(f.end);
        return false;
    }
    case DrawItem::Kind::Particles:
        h.add(o.particles->image);
        h.add(o.particles->particles.size());
        for (const auto& p : o.particles->particles) {
            h.add(p.pos);
            h.add(p.size);
            h.add(p.color);
        }
        return false;
    }
    return false;
}

} // namespace

std::uint64_t frameSignature(const Scene& scene, int width, int height) {
    return frameSignature(scene, collectDrawList(scene), width, height);
}

std::uint64_t frameSignature(const Scene& scene, const DrawList& list, int width, int height) {
    Hasher h;
    h.add(width);
    h.add(height);
    View view = View::of(scene);
    h.add(view.center);
    h.add(view.zoom);
    bool wobbles = false;
    // Each layer's size is hashed before its items, so an item that leaves the end of the world
    // layer for the start of the UI layer changes the result.
    for (const auto* layer : {&list.world, &list.ui}) {
        h.add(layer->size());
        // addItem stands left of the || on purpose: the other way round, items after the first
        // wobbling one would never be hashed.
        for (const DrawItem& item : *layer)
            wobbles = addItem(h, item) || wobbles;
    }
    if (wobbles) h.add(scene.clock().now());
    return h.h;
}

std::uint64_t itemSignature(const DrawItem& item, double seconds) {
    Hasher h;
    if (addItem(h, item)) h.add(seconds);
    return h.h;
}

bool FrameGate::needsDrawing(const Scene& scene, int width, int height) {
    return needsDrawing(scene, collectDrawList(scene), width, height);
}

// A true answer already records the new signature, so the caller must then draw: asking again
// about the same frame gives false until invalidate() is called.
bool FrameGate::needsDrawing(const Scene& scene, const DrawList& list, int width, int height) {
    std::uint64_t s = frameSignature(scene, list, width, height);
    if (m_valid && s == m_last) return false;
    m_last = s;
    m_valid = true;
    return true;
}

} // namespace pk
