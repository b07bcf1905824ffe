// Sections: Colours, boxes and the jelly's phase; A frame; Layers and pictures made ahead; Sprites,
// masks, texts, bars and particles; Quads to SDL

#include "engine/render/Renderer.h"

#include "engine/input/CameraView.h"
#include "engine/input/Viewport.h"
#include "engine/platform/Memory.h"
#include "engine/render/Dissolve.h"
#include "engine/render/DrawList.h"
#include "engine/render/Masks.h"
#include "engine/render/ParallelFor.h"
#include "engine/render/Pixels.h"
#include "engine/render/Presenter.h"
#include "engine/render/RasterFiles.h"
#include "engine/render/Resample.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>

namespace pk {
namespace {

// --- Colours, boxes and the jelly's phase ---

SDL_Color toSdl(Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Length of a column of the world matrix: the object's scale along that axis,
// whichever way it is turned (so a spin about y does not shrink the raster).
float axisLength(const Affine& m, int column) {
    const float* c = &m.m[static_cast<std::size_t>(column) * 3];
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
}

struct Box {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool overlaps(const Box& o) const {
        return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
    }
};

Box spriteBox(const DrawItem& item) {
    const Sprite& s = *item.object->sprite;
    Map2D m = Map2D::of(item.world);
    Vec2 lo{-s.pivot.x * s.size.x, -s.pivot.y * s.size.y};
    Box b{1e30f, 1e30f, -1e30f, -1e30f};
    for (Vec2 c : {lo, Vec2{lo.x + s.size.x, lo.y}, lo + s.size, Vec2{lo.x, lo.y + s.size.y}}) {
        Vec2 p = m.apply(c);
        b.minX = std::min(b.minX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxX = std::max(b.maxX, p.x);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

void mix(std::size_t& h, std::size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

// Multiplies colour and alpha into the pixels (what the quad's colour would do).
void tintPixels(SDL_Surface* s, SDL_Color tint) {
    if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) return;
    for (int y = 0; y < s->h; ++y) {
        Uint32* p = row(s, y);
        for (int x = 0; x < s->w; ++x) {
            Uint32 v = p[x];
            auto ch = [&](int shift, Uint8 t) {
                return static_cast<Uint8>((((v >> shift) & 0xff) * t + 127) / 255);
            };
            p[x] = argb(ch(24, tint.a), ch(16, tint.r), ch(8, tint.g), ch(0, tint.b));
        }
    }
}

Map2D flips(bool x, bool y) {
    return {x ? -1.0f : 1.0f, 0, 0, y ? -1.0f : 1.0f, x ? 1.0f : 0.0f, y ? 1.0f : 0.0f};
}

float jellyPhase(const SceneObject& o) {
    return static_cast<float>((o.id() * 2654435761ull) % 1000) / 1000.0f * 2 *
           std::numbers::pi_v<float>;
}

// How a sprite lands on screen: the pixel size it is drawn at and which way
// its raster must be mirrored (the same for drawing and for preparing it).
struct SpriteView {
    Map2D toScreen;
    Vec2 need;
    bool shown = false, upright = false, mirrorX = false, mirrorY = false;
    bool flipX = false, flipY = false;
    float left = 0, top = 0, right = 0, bottom = 0; ///< the box it covers on screen

    static SpriteView of(const DrawItem& item, const Map2D& layerToScreen, float ppuX, float ppuY) {
        const Sprite& s = *item.object->sprite;
        SpriteView v;
        v.toScreen = layerToScreen.after(Map2D::of(item.world));
        v.need = {std::fabs(s.size.x) * axisLength(item.world, 0) * ppuX,
                  std::fabs(s.size.y) * axisLength(item.world, 1) * ppuY};
        v.shown = v.need.x >= 0.5f && v.need.y >= 0.5f; // also NaN
        // Upright on screen (maybe mirrored by the transform): draw from a raster
        // mirrored to match, so the quad's texture runs left to right, top to bottom.
        Vec2 ex = v.toScreen.applyVector({s.size.x, 0}), ey = v.toScreen.applyVector({0, s.size.y});
        v.upright = std::fabs(ex.y) < 0.01f && std::fabs(ey.x) < 0.01f;
        v.mirrorX = v.upright && !s.jelly && ex.x < 0;
        v.mirrorY = v.upright && !s.jelly && ey.y > 0;
        v.flipX = s.flipX != v.mirrorX;
        v.flipY = s.flipY != v.mirrorY;
        Vec2 lo = v.toScreen.apply({-s.pivot.x * s.size.x, -s.pivot.y * s.size.y});
        Vec2 corners[] = {lo, lo + ex, lo + ey, lo + ex + ey};
        v.left = v.right = lo.x;
        v.top = v.bottom = lo.y;
        for (Vec2 c : corners) {
            v.left = std::min(v.left, c.x);
            v.right = std::max(v.right, c.x);
            v.top = std::min(v.top, c.y);
            v.bottom = std::max(v.bottom, c.y);
        }
        return v;
    }

    /// Whether any of it may land on a `width` x `height` screen (a jelly
    /// wobbles a little past its box; a box that only touches an edge does not).
    bool onScreen(int width, int height, bool jelly) const {
        float pad = jelly ? 0.1f * std::max(right - left, bottom - top) + 1 : 0;
        return right + pad > 0 && bottom + pad > 0 && left - pad < static_cast<float>(width) &&
               top - pad < static_cast<float>(height);
    }
};

} // namespace

/// A textured (or flat) quad: the local box lo .. lo + size showing the texture
/// region u0..u1 x v0..v1 (v0 at the top of the box). When the quad lands upright
/// on screen at about the size of that region, it is snapped to whole pixels at
/// exactly that size, which the software back end blits without scaling.
struct Renderer::Quad {
    Map2D toScreen;
    Vec2 lo, size;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    const Art* art = nullptr; ///< null: a rectangle of `color`
    Vec2 anchor;              ///< local point snapping keeps in place
    SDL_Color color{255, 255, 255, 255};
};

Renderer::Renderer(SDL_Renderer* target, RenderOptions options)
    : m_target(target), m_options(std::move(options)), m_budget(m_options.cacheBytes),
      m_art(target, m_options.dataDir, &m_budget), m_text(target, m_options.fontFile, &m_budget),
      m_effects(target, &m_budget) {
    m_software = drawsIntoWindowSurface(target);
}

Renderer::~Renderer() = default;

// --- A frame ---

Renderer::Layer Renderer::Layer::at(const SceneObject& o) const {
    Vec2 s = camera.shiftOf(o);
    if (s.x == 0 && s.y == 0) return *this;
    // The shift is in design units on screen, whatever the camera's zoom.
    const Viewport::Box box = camera.viewport.designBox();
    Layer shifted = *this;
    shifted.toScreen.tx += s.x * box.width / Viewport::kDesignWidth;
    shifted.toScreen.ty -= s.y * box.height / Viewport::kDesignHeight;
    return shifted;
}

void Renderer::draw(const Scene& scene) {
    draw(scene, collectDrawList(scene));
}

void Renderer::draw(const Scene& scene, const DrawList& list) {
    drawFrame(scene, list, false);
}

bool Renderer::drawChanges(const Scene& scene, const DrawList& list) {
    drawFrame(scene, list, true);
    return !m_areas.empty();
}

void Renderer::drawFrame(const Scene& scene, const DrawList& list, bool onlyChanges) {
    m_areas.clear();
    m_drewWhole = false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_target, &w, &h) != 0 || w <= 0 || h <= 0) return;
    // A new scene or window size: what this frame does not draw is not coming
    // back soon, so it goes once the frame is drawn; what it does draw is kept.
    bool fresh = w != m_width || h != m_height || &scene != m_scene || scene.name() != m_sceneName;
    m_width = w;
    m_height = h;
    m_scene = &scene;
    m_sceneName = scene.name();
    m_drawCalls = 0;
    // Beyond the design area (a window of another shape) the scene's margin colour.
    const Viewport fitted{w, h, m_options.fit};
    const Viewport::Box shown = fitted.designBox();
    bool margin = shown.left > 0 || shown.top > 0;
    SDL_Color bg =
        toSdl(margin ? scene.margin.color.value_or(m_options.background) : m_options.background);

    const Viewport::Box& box = shown;
    Layer world, ui;
    layersOf(scene, w, h, m_options.fit, world, ui);
    // What was parked beyond the design area stays unseen in the margin: the
    // world is cut at the design area's edge, as a 16:9 screen cuts it.
    world.clipOutside = ui.clipOutside = margin && scene.margin.clip;
    using namespace std::chrono_literals;
    if (m_coming.valid() && m_coming.wait_for(0s) == std::future_status::ready)
        m_art.adopt(m_coming.get());
    if (fresh) {
        // Effect results are made for one size of one scene's pictures: none
        // of the last frame's will be drawn again, so they go before the new
        // ones are made rather than after (the window's peak memory).
        m_effects.clear();
        std::vector<ArtCache::Wish> wishes = wishesOf(list, world, ui);
        if (m_coming.valid() && m_comingFor == &scene)
            std::erase_if(wishes, [](const auto& wish) { return wish.offScreen; });
        m_art.prepare(wishes);
    }
    sharpenAfterZoom(fresh, list, world, ui);
    double seconds = scene.clock().now();
    m_design = box;
    if (fresh) m_edgeLines.clear();
    m_areas = redrawAreas(scene, list, world, ui, fresh, margin, seconds, onlyChanges);
    // Nothing drawn is no frame: the caches do not count it, so what a still
    // screen shows is not dropped as unused while it stays on the screen.
    if (m_areas.empty()) return;
    bool whole = m_recordAll;
    m_drewWhole = whole;
    for (const PixelRect& area : m_areas) {
        beginArea(area, whole, bg);
        if (margin) drawMargin(scene, list, world, ui);
        drawLayer(list.world, world, seconds, 0);
        drawLayer(list.ui, ui, seconds, 1);
    }
    setClip(nullptr);
    m_clipped = false;
    m_recordAll = false;
    m_record = nullptr;

    m_art.endFrame();
    m_text.endFrame();
    m_effects.endFrame();
    if (m_edgeLines.size() > kEdgeLinesKept) m_edgeLines.dropUsedBefore(m_budget.frame());
    m_budget.endFrame(fresh);
    // A new scene's pictures were made on workers and what the last one drew is gone.
    if (fresh) giveBackFreedMemory();
}

std::size_t Renderer::cachedBytes() const {
    std::size_t bytes = m_art.heldBytes() + m_text.heldBytes() + m_effects.heldBytes();
    m_edgeLines.forEach([&](const EdgeArt& e) { bytes += pixelBytes(e.texture.get()); });
    return bytes;
}

void Renderer::sharpenAfterZoom(bool fresh, const DrawList& list, const Layer& world,
                                const Layer& ui) {
    // While the camera's scale changes, pictures are drawn scaled from the rasters
    // they have. Once it stands still, workers make them at their exact size while
    // the frames go on as they were; the frame after they are done takes them all
    // at once, so every picture sharpens in the same frame, in its place.
    const float scale = world.pixelsPerUnitX;
    const bool zooming = !fresh && scale != m_zoomScale;
    m_zoomScale = scale;
    if (zooming || fresh) {
        m_art.holdScale(!fresh);
        return;
    }
    if (!m_art.holdingScale()) return;
    using namespace std::chrono_literals;
    if (m_sharpening.valid() && m_sharpening.wait_for(0s) == std::future_status::ready) {
        m_art.adopt(m_sharpening.get());
        if (m_sharpeningScale == scale) {
            m_art.holdScale(false);
            m_drawnBefore = false; // every picture changes at once: the whole frame is drawn
            return;
        }
    }
    if (m_sharpening.valid()) return;
    std::vector<ArtCache::Wish> wishes = m_art.missing(wishesOf(list, world, ui));
    if (wishes.empty()) { // back at a scale it has every picture of
        m_art.holdScale(false);
        return;
    }
    m_sharpeningScale = scale;
    m_sharpening =
        std::async(std::launch::async, [dir = m_options.dataDir, wishes = std::move(wishes)] {
            return ArtCache::rasteriseAhead(dir, wishes);
        });
}

// --- Layers and pictures made ahead ---

void Renderer::layersOf(const Scene& scene, int w, int h, Fit fit, Layer& world, Layer& ui) {
    // Both layers map through the one window-to-world conversion (CameraView),
    // so what is drawn is where a finger touches it.
    const CameraView camera = CameraView::of(scene, Viewport{w, h, fit});
    const Viewport::Box box = camera.viewport.designBox();
    const View& view = camera.view;
    float ax = view.zoom * box.width / Viewport::kDesignWidth,
          dy = -view.zoom * box.height / Viewport::kDesignHeight;
    world.toScreen = {ax,
                      0,
                      0,
                      dy,
                      box.left + box.width / 2 - ax * view.center.x,
                      box.top + box.height / 2 - dy * view.center.y};
    world.pixelsPerUnitX = std::fabs(ax);
    world.pixelsPerUnitY = std::fabs(dy);
    ui.toScreen = {box.width / Viewport::kDesignWidth,
                   0,
                   0,
                   -box.height / Viewport::kDesignHeight,
                   box.left + box.width / 2,
                   box.top + box.height / 2};
    ui.pixelsPerUnitX = box.width / Viewport::kDesignWidth;
    ui.pixelsPerUnitY = box.height / Viewport::kDesignHeight;
    world.camera = ui.camera = camera;
}

std::vector<ArtCache::Wish> Renderer::wishesOf(const DrawList& list, const Layer& world,
                                               const Layer& ui) {
    std::vector<ArtCache::Wish> wishes;
    for (const auto& [items, layer] : {std::pair{&list.world, &world}, std::pair{&list.ui, &ui}})
        for (const DrawItem& item : *items) {
            if (item.kind != DrawItem::Kind::Sprite) continue;
            const Sprite& s = *item.object->sprite;
            const SceneObject& o = *item.object;
            Color color = o.toolkitSprite ? times(s.color, o.toolkitSprite->color) : s.color;
            if (s.image.empty() || color.a <= 0.5f / 255) continue;
            Layer at = layer->at(o);
            SpriteView v = SpriteView::of(item, at.toScreen, at.pixelsPerUnitX, at.pixelsPerUnitY);
            // What drawSprite bakes on the CPU from the raster's pixels (not the alpha).
            SDL_Color tint = toSdl(color);
            bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
            bool baked = !white || dissolveStep(s.dissolve) > 0 || (!v.upright && !s.jelly);
            bool off =
                !v.onScreen(layer->camera.viewport.width, layer->camera.viewport.height, s.jelly);
            if (v.shown) wishes.push_back({s.image, v.need, v.flipX, v.flipY, baked, off});
        }
    return wishes;
}

ArtCache::Ahead Renderer::rasteriseAhead(const Scene& scene, int width, int height,
                                         const RenderOptions& options, const RasterFiles* files,
                                         std::vector<ArtCache::Wish>* offScreen,
                                         ReadyRasters* ready) {
    if (width <= 0 || height <= 0) return {};
    Layer world, ui;
    layersOf(scene, width, height, options.fit, world, ui);
    std::optional<RasterFiles> own;
    if (!files && !options.rasterFolder.empty()) files = &own.emplace(options.rasterFolder);
    std::vector<ArtCache::Wish> wishes = wishesOf(collectDrawList(scene), world, ui);
    if (offScreen) {
        auto later = std::stable_partition(wishes.begin(), wishes.end(),
                                           [](const ArtCache::Wish& w) { return !w.offScreen; });
        offScreen->assign(std::make_move_iterator(later), std::make_move_iterator(wishes.end()));
        wishes.erase(later, wishes.end());
    }
    // All processors but one: nothing else is drawing yet, and the thread
    // making the window's renderer is mostly waiting for the display.
    return ArtCache::rasteriseAhead(options.dataDir, wishes, files, std::max(1u, workerCount() - 1),
                                    ready);
}

void Renderer::adopt(ArtCache::Ahead ahead) {
    m_art.adopt(std::move(ahead));
}

void Renderer::clipToDesignArea(const SceneObject& o) {
    // The background carried on into the margin is not cut either: a camera
    // that zooms in shows more of it than the design area.
    const std::vector<std::string>& extended = o.scene().margin.extend;
    bool clip = !o.anchorInHierarchy() &&
                std::find(extended.begin(), extended.end(), o.name()) == extended.end();
    if (clip == m_clipped) return;
    m_clipped = clip;
    if (!clip) {
        setClip(&m_area);
        return;
    }
    int left = static_cast<int>(std::lround(m_design.left)),
        top = static_cast<int>(std::lround(m_design.top));
    PixelRect r{left, top, left + static_cast<int>(std::lround(m_design.width)),
                top + static_cast<int>(std::lround(m_design.height))};
    r = r.clippedTo(m_area);
    setClip(&r);
}

// --- Sprites, masks, texts, bars and particles ---

void Renderer::drawLayer(const std::vector<DrawItem>& items, const Layer& base, double seconds,
                         int which) {
    const std::vector<Footprint*>& slots = m_slots[which];
    std::vector<std::size_t> maskIndex;
    std::vector<Box> boxes(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == DrawItem::Kind::Mask) maskIndex.push_back(i);
        if (items[i].kind == DrawItem::Kind::Mask || items[i].kind == DrawItem::Kind::Sprite)
            boxes[i] = spriteBox(items[i]);
    }
    std::vector<const DrawItem*> masks;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        Footprint* slot = i < slots.size() ? slots[i] : nullptr;
        if (m_measuring && !(slot && slot->measure)) continue;
        // Drawing a few areas of a frame: an item whose pixels (all it sends to
        // SDL, as recorded when it was last drawn or measured) miss this area
        // has nothing to draw in it.
        if (!m_measuring && !m_recordAll && slot && !slot->drawn.overlaps(m_area)) continue;
        m_record = m_recordAll || m_measuring ? slot : nullptr;
        const SceneObject& o = *item.object;
        const Layer at = base.at(o);
        const Layer& layer = at;
        if (base.clipOutside && !m_measuring) clipToDesignArea(o);
        switch (item.kind) {
        case DrawItem::Kind::Sprite:
            masks.clear();
            for (std::size_t m : maskIndex)
                if (m > i && items[m].root == item.root && boxes[m].overlaps(boxes[i]))
                    masks.push_back(&items[m]);
            drawSprite(item, layer, seconds, masks);
            break;
        case DrawItem::Kind::Mask:
            break;
        case DrawItem::Kind::TextMesh:
            drawText(item, layer, o.textMesh->text, o.textMesh->size, o.textMesh->color);
            break;
        case DrawItem::Kind::UiText:
            drawText(item, layer, o.uiText->text, o.uiText->size, o.uiText->color);
            break;
        case DrawItem::Kind::Fill:
            drawFill(item, layer);
            break;
        case DrawItem::Kind::Particles:
            drawParticles(item, layer);
            break;
        }
    }
    m_record = nullptr; // what follows (the margin of the next area) is no item's
}

void Renderer::drawSprite(const DrawItem& item, const Layer& layer, double seconds,
                          const std::vector<const DrawItem*>& masks) {
    const SceneObject& o = *item.object;
    const Sprite& s = *o.sprite;
    Color color = o.toolkitSprite ? times(s.color, o.toolkitSprite->color) : s.color;
    if (color.a <= 0.5f / 255) return;
    int step = dissolveStep(s.dissolve);
    if (step >= kDissolveSteps) return;

    SpriteView v = SpriteView::of(item, layer.toScreen, layer.pixelsPerUnitX, layer.pixelsPerUnitY);
    if (!v.shown) return;
    if (!v.onScreen(m_width, m_height, s.jelly)) {
        // Nothing of it to see (a customer waiting outside, the station while the
        // camera is in the room); its raster stays warm for when it comes in.
        if (!s.image.empty()) m_art.touch(s.image, v.need, v.flipX, v.flipY);
        return;
    }
    const Map2D& toScreen = v.toScreen;
    Vec2 lo{-s.pivot.x * s.size.x, -s.pivot.y * s.size.y};
    Vec2 need = v.need;
    bool upright = v.upright, mirrorX = v.mirrorX, mirrorY = v.mirrorY;
    bool flipX = v.flipX, flipY = v.flipY;

    const Art* base = nullptr;
    if (!s.image.empty()) base = &m_art.picture(s.image, need, flipX, flipY, o.path());
    std::vector<MaskShape> shapes;
    std::size_t maskHash = 0;
    if (!masks.empty()) {
        const Art& raster = base ? *base : m_art.blank(need);
        shapes = maskShapes(item, raster, mirrorX, mirrorY, layer, masks, maskHash);
        if (!base && !shapes.empty()) base = &raster;
    }
    if (!base && step > 0) base = &m_art.blank(need);

    SDL_Color tint = toSdl(color);
    if (!base) { // a plain rectangle of its colour
        drawQuadOrJelly(item, toScreen, lo, mirrorX, mirrorY, nullptr, tint, seconds);
        return;
    }
    // Everything that changes the picture's pixels is done once on the CPU and
    // cached: mask holes, the colour of the tint (so the quad is copied
    // uncoloured, which the software back end does several times faster), the
    // dissolve, and a turn that isn't upright (textured triangles are slow
    // there too). The alpha is not: a fade goes through a new alpha every
    // frame, and the quad's own alpha (every back end's alpha modulation)
    // shows it without a texture made for each.
    SDL_Color shade{tint.r, tint.g, tint.b, 255};
    SDL_Color fade{255, 255, 255, tint.a};
    bool white = shade.r == 255 && shade.g == 255 && shade.b == 255;
    bool turn = !upright && !s.jelly;
    if (white && step == 0 && shapes.empty() && !turn) {
        drawQuadOrJelly(item, toScreen, lo, mirrorX, mirrorY, base, fade, seconds);
        return;
    }
    char tag[96];
    std::snprintf(tag, sizeof tag, "|d%d|t%02x%02x%02x|m%zx", step, shade.r, shade.g, shade.b,
                  maskHash);
    TurnStep turned;
    if (turn) // raster pixels -> screen pixels, to a step so a slow turn reuses its result
        turned = turnStep(toScreen.after({s.size.x / static_cast<float>(base->width), 0, 0,
                                          -s.size.y / static_cast<float>(base->height), 0, 0}));
    const Map2D& linear = turned.linear;
    const Art* baked = m_effects.get(base->key + tag + turned.tag, [&]() -> SurfacePtr {
        SDL_Surface* px = m_art.pixels(*base);
        if (!px) return nullptr;
        SurfacePtr copy = mirrored(px, false, false);
        if (!copy) return nullptr;
        cutMasks(copy.get(), shapes);
        tintPixels(copy.get(), shade);
        dissolve(copy.get(), step);
        return turn ? resample(copy.get(), linear) : std::move(copy);
    });
    if (!baked) { // out of memory: draw it the plain way rather than not at all
        drawQuadOrJelly(item, toScreen, lo, mirrorX, mirrorY, base, tint, seconds);
        return;
    }
    if (turn) {
        // The object's own point (its pivot) lands exactly where it belongs:
        // a stepped turn swings the rest of the picture by a fraction of a pixel.
        Vec2 pivot = toScreen.apply({0, 0});
        Vec2 fromCorner = linear.applyVector({s.pivot.x * static_cast<float>(base->width),
                                              (1 - s.pivot.y) * static_cast<float>(base->height)});
        ResampleBox box = resampleBox(linear, base->width, base->height);
        blit(*baked, std::round(pivot.x - fromCorner.x + static_cast<float>(box.left)),
             std::round(pivot.y - fromCorner.y + static_cast<float>(box.top)), fade);
        return;
    }
    drawQuadOrJelly(item, toScreen, lo, mirrorX, mirrorY, baked, fade, seconds);
}

void Renderer::drawQuadOrJelly(const DrawItem& item, const Map2D& toScreen, Vec2 lo, bool mirrorX,
                               bool mirrorY, const Art* art, SDL_Color color, double seconds) {
    const Sprite& s = *item.object->sprite;
    if (s.jelly) {
        buildJelly(m_jelly, lo, s.size, 0, seconds, jellyPhase(*item.object));
        if (m_software && drawJellyInStrips(toScreen, art, color)) return;
        m_vertices.clear();
        for (std::size_t i = 0; i < m_jelly.points.size(); ++i) {
            Vec2 p = toScreen.apply(m_jelly.points[i]);
            m_vertices.push_back({{p.x, p.y}, color, {m_jelly.uvs[i].x, m_jelly.uvs[i].y}});
        }
        geometry(art, color, m_vertices.data(), static_cast<int>(m_vertices.size()),
                 m_jelly.indices.data(), static_cast<int>(m_jelly.indices.size()));
        return;
    }
    Quad q;
    q.toScreen = toScreen;
    q.lo = lo;
    q.size = s.size;
    if (mirrorX) std::swap(q.u0, q.u1);
    if (mirrorY) std::swap(q.v0, q.v1);
    q.art = art;
    q.color = color;
    emit(q);
}

std::vector<MaskShape> Renderer::maskShapes(const DrawItem& target, const Art& raster, bool mirrorX,
                                            bool mirrorY, const Layer& layer,
                                            const std::vector<const DrawItem*>& masks,
                                            std::size_t& hash) {
    std::vector<MaskShape> shapes;
    if (masks.empty() || raster.width <= 0 || raster.height <= 0) return shapes;
    const Sprite& s = *target.object->sprite;
    auto w = static_cast<float>(raster.width), h = static_cast<float>(raster.height);
    // Raster pixel -> the target's local units -> world. A flipped raster holds
    // mirrored content but its pixels land where an unflipped one's would;
    // only a transform that mirrors the quad swaps where they land.
    Map2D pixelToWorld =
        Map2D::of(target.world)
            .after({s.size.x, 0, 0, s.size.y, -s.pivot.x * s.size.x, -s.pivot.y * s.size.y})
            .after(flips(mirrorX, mirrorY))
            .after({1 / w, 0, 0, -1 / h, 0, 1});
    for (const DrawItem* m : masks) {
        const SceneObject& mo = *m->object;
        const Sprite& ms = *mo.sprite;
        if (std::fabs(ms.size.x) < 1e-6f || std::fabs(ms.size.y) < 1e-6f) continue;
        Map2D worldToMaskLocal;
        if (!Map2D::of(m->world).inverse(worldToMaskLocal)) continue;
        Map2D toBox = flips(ms.flipX, ms.flipY)
                          .after({1 / ms.size.x, 0, 0, 1 / ms.size.y, ms.pivot.x, ms.pivot.y})
                          .after(worldToMaskLocal)
                          .after(pixelToWorld);
        // Where the mask's box falls on the raster, to the eighth of a pixel:
        // the key of the cut (a mask moving with its pizza keeps the same cut).
        Map2D back;
        if (!toBox.inverse(back)) continue;
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        std::size_t shapeHash = 0;
        for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}}) {
            Vec2 p = back.apply(corner);
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
            mix(shapeHash, static_cast<std::size_t>(std::llround(p.x * 8)));
            mix(shapeHash, static_cast<std::size_t>(std::llround(p.y * 8)));
        }
        Vec2 last = back.apply({0, 1});
        minX = std::min(minX, last.x);
        minY = std::min(minY, last.y);
        maxX = std::max(maxX, last.x);
        maxY = std::max(maxY, last.y);
        if (maxX <= 0 || maxY <= 0 || minX >= w || minY >= h) continue;

        MaskShape shape;
        shape.toMask = toBox;
        if (!ms.image.empty()) {
            Vec2 need{std::fabs(ms.size.x) * axisLength(m->world, 0) * layer.pixelsPerUnitX,
                      std::fabs(ms.size.y) * axisLength(m->world, 1) * layer.pixelsPerUnitY};
            const Art& art =
                m_art.picture(ms.image, {std::max(need.x, 1.0f), std::max(need.y, 1.0f)}, false,
                              false, mo.path());
            shape.alpha = m_art.pixels(art);
            mix(shapeHash, std::hash<std::string>{}(art.key));
        } else {
            mix(shapeHash, 0xe111);
        }
        mix(hash, shapeHash);
        shapes.push_back(shape);
    }
    return shapes;
}

void Renderer::drawText(const DrawItem& item, const Layer& layer, const std::string& text,
                        float size, Color color) {
    if (color.a <= 0.5f / 255 || !(size > 0)) return;
    float pixels = size * axisLength(item.world, 1) * layer.pixelsPerUnitY;
    if (!(pixels >= 1)) return;
    int px = TextCache::pixelSizeFor(pixels);
    SDL_Color c = toSdl(color);
    const Art* art = m_text.text(text, px, c);
    if (!art) return;
    // The raster's pixels in the text's own units (letter height `size`).
    float unit = size / static_cast<float>(px);
    Vec2 box{static_cast<float>(art->width) * unit, static_cast<float>(art->height) * unit};
    Map2D toScreen = layer.toScreen.after(Map2D::of(item.world));
    SDL_Color alpha{255, 255, 255, c.a};
    Vec2 ex = toScreen.applyVector({box.x, 0}), ey = toScreen.applyVector({0, box.y});
    if (std::fabs(ex.y) >= 0.01f || std::fabs(ey.x) >= 0.01f) {
        // Turned: turn the pixels once, then copy them upright (as for sprites).
        TurnStep t = turnStep(toScreen.after({unit, 0, 0, -unit, 0, 0}));
        const Art* turned = m_effects.get("text:" + art->key + t.tag, [&]() -> SurfacePtr {
            SDL_Surface* src = m_text.pixels(*art);
            return src ? resample(src, t.linear) : nullptr;
        });
        if (turned) {
            Vec2 centre = toScreen.apply({0, 0});
            Vec2 fromCorner = t.linear.applyVector(
                {static_cast<float>(art->width) / 2, static_cast<float>(art->height) / 2});
            ResampleBox rb = resampleBox(t.linear, art->width, art->height);
            blit(*turned, std::round(centre.x - fromCorner.x + static_cast<float>(rb.left)),
                 std::round(centre.y - fromCorner.y + static_cast<float>(rb.top)), alpha);
            return;
        }
    }
    Quad q;
    q.toScreen = toScreen;
    q.lo = box * -0.5f;
    q.size = box;
    q.art = art;
    q.color = alpha;
    emit(q);
}

void Renderer::drawFill(const DrawItem& item, const Layer& layer) {
    const SceneObject& o = *item.object;
    const FillImage& f = *o.fillImage;
    if (!(f.amount > 0) || f.color.a <= 0.5f / 255) return; // also NaN
    float amount = std::min(f.amount, 1.0f);
    Vec2 need{std::fabs(f.size.x) * axisLength(item.world, 0) * layer.pixelsPerUnitX,
              std::fabs(f.size.y) * axisLength(item.world, 1) * layer.pixelsPerUnitY};
    if (!(need.x >= 0.5f && need.y >= 0.5f)) return; // also NaN
    Quad q;
    q.toScreen = layer.toScreen.after(Map2D::of(item.world));
    q.lo = f.size * -0.5f;
    q.size = f.size;
    q.anchor = q.lo; // the edge the bar grows from stays put
    q.color = toSdl(f.color);
    if (!f.image.empty()) q.art = &m_art.picture(f.image, need, false, false, o.path());
    // Reveal whole pixel columns (rows) of the raster, so the shown part is
    // blitted pixel for pixel like any other picture.
    float share = amount;
    float end = 0; // share of the picture's far end drawn at the end of the shown part
    if (q.art && q.art->width > 0 && q.art->height > 0) {
        auto n = static_cast<float>(f.horizontal ? q.art->width : q.art->height);
        share = std::round(amount * n) / n;
        if (share <= 0) return;
        const float along = f.horizontal ? f.size.x : f.size.y;
        if (f.end > 0 && along > 0)
            end = std::min(std::round(f.end / along * n), std::floor(share * n / 2)) / n;
    }
    emitFillPart(q, f.horizontal, 0, share - end, share - end > 0 && end > 0);
    if (end > 0) emitFillPart(q, f.horizontal, 1 - end, 1, false, share - end);
}

void Renderer::emitFillPart(Quad q, bool horizontal, float from, float to, bool overlap, float at) {
    // One column (row) more under the end piece, so that snapping both to whole
    // pixels never opens a gap between them.
    const float n = q.art ? static_cast<float>(horizontal ? q.art->width : q.art->height) : 0;
    if (overlap && n > 0) to = std::min(1.0f, to + 1 / n);
    if (horizontal) {
        q.lo.x += q.size.x * at;
        q.anchor = q.lo;
        q.size.x *= to - from;
        q.u0 = from;
        q.u1 = to;
    } else {
        q.lo.y += q.size.y * at;
        q.anchor = q.lo;
        q.size.y *= to - from;
        q.v0 = 1 - to;
        q.v1 = 1 - from;
    }
    emit(q);
}

void Renderer::drawParticles(const DrawItem& item, const Layer& layer) {
    const SceneObject& o = *item.object;
    const ParticleEmitter& e = *o.particles;
    for (const auto& p : e.particles) {
        if (p.color.a <= 0.5f / 255) continue;
        float d = p.size * layer.pixelsPerUnitX;
        if (!(d >= 0.5f) || d > 4096 || !std::isfinite(p.pos.x) || !std::isfinite(p.pos.y))
            continue;
        Quad q;
        q.toScreen = layer.toScreen;
        q.anchor = {p.pos.x, p.pos.y};
        q.color = toSdl(p.color);
        Vec2 box{p.size, p.size};
        if (e.image.empty()) {
            q.art = &m_art.disc(std::max(1, static_cast<int>(std::lround(d))));
        } else {
            q.art = &m_art.picture(e.image, {d, d}, false, false, o.path());
            // The picture keeps its shape; the particle's size is its longer side.
            auto longer = static_cast<float>(std::max(q.art->width, q.art->height));
            if (longer > 0)
                box = {p.size * static_cast<float>(q.art->width) / longer,
                       p.size * static_cast<float>(q.art->height) / longer};
        }
        q.lo = q.anchor - box * 0.5f;
        q.size = box;
        emit(q);
    }
}

// --- Quads to SDL ---

void Renderer::emit(const Quad& q) {
    // Local corners bottom left, bottom right, top right, top left.
    const Vec2 corner[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vec2 ex = q.toScreen.applyVector({q.size.x, 0}), ey = q.toScreen.applyVector({0, q.size.y});
    bool upright = std::fabs(ex.y) < 0.01f && std::fabs(ey.x) < 0.01f;
    m_vertices.clear();
    bool snapped = false;
    if (upright && q.art && q.art->texture) {
        float rw = std::fabs(q.u1 - q.u0) * static_cast<float>(q.art->width);
        float rh = std::fabs(q.v1 - q.v0) * static_cast<float>(q.art->height);
        float sw = std::fabs(ex.x), sh = std::fabs(ey.y);
        if (std::fabs(sw - rw) <= 0.03f * rw + 0.5f && std::fabs(sh - rh) <= 0.03f * rh + 0.5f) {
            bool mirrorX = ex.x<0, mirrorY = ey.y> 0;
            float iw = std::round(rw), ih = std::round(rh);
            Vec2 a = q.toScreen.apply(q.anchor);
            float fu = q.size.x != 0 ? (q.anchor.x - q.lo.x) / q.size.x : 0.5f;
            float fv = q.size.y != 0 ? (q.anchor.y - q.lo.y) / q.size.y : 0.5f;
            float left = std::round(a.x - (mirrorX ? 1 - fu : fu) * iw);
            float top = std::round(a.y - (mirrorY ? fv : 1 - fv) * ih);
            for (const Vec2& k : corner) {
                bool right = (k.x > 0) != mirrorX, bottom = (k.y > 0) == mirrorY;
                m_vertices.push_back({{left + (right ? iw : 0), top + (bottom ? ih : 0)},
                                      q.color,
                                      {k.x > 0 ? q.u1 : q.u0, k.y > 0 ? q.v0 : q.v1}});
            }
            snapped = true;
        }
    }
    if (!snapped)
        for (const Vec2& k : corner) {
            Vec2 p = q.toScreen.apply({q.lo.x + k.x * q.size.x, q.lo.y + k.y * q.size.y});
            m_vertices.push_back(
                {{p.x, p.y}, q.color, {k.x > 0 ? q.u1 : q.u0, k.y > 0 ? q.v0 : q.v1}});
        }
    constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    if (upright) {
        // The software back end blits an upright quad as one rectangle when its
        // triangles share the top-left to bottom-right diagonal; the other
        // diagonal takes a slow path that crashes SDL 2.26 on screen-sized quads.
        auto cornerRank = [](const SDL_Vertex& v, float cx, float cy) {
            bool right = v.position.x > cx, bottom = v.position.y > cy;
            return bottom ? (right ? 2 : 3) : (right ? 1 : 0);
        };
        float cx = 0, cy = 0;
        for (const SDL_Vertex& v : m_vertices) {
            cx += v.position.x / 4;
            cy += v.position.y / 4;
        }
        SDL_Vertex ordered[4] = {m_vertices[0], m_vertices[1], m_vertices[2], m_vertices[3]};
        for (const SDL_Vertex& v : m_vertices)
            ordered[cornerRank(v, cx, cy)] = v;
        std::copy(std::begin(ordered), std::end(ordered), m_vertices.begin());
    }
    bool quarterTurn = std::fabs(ex.x) < 0.01f && std::fabs(ey.y) < 0.01f;
    if (quarterTurn && !snapped) {
        // Turned a quarter: the corners form an upright box again, and the
        // software back end would blit it as one without turning the picture.
        // Two separate triangles keep it from taking them for a box.
        geometry(q.art, q.color, m_vertices.data(), 4, kQuad, 3);
        geometry(q.art, q.color, m_vertices.data(), 4, kQuad + 3, 3);
        return;
    }
    geometry(q.art, q.color, m_vertices.data(), 4, kQuad, 6);
}

void Renderer::blit(const Art& art, float left, float top, SDL_Color color) {
    auto w = static_cast<float>(art.width), h = static_cast<float>(art.height);
    // Top left first, sharing the top-left to bottom-right diagonal (see emit).
    SDL_Vertex v[4] = {{{left, top}, color, {0, 0}},
                       {{left + w, top}, color, {1, 0}},
                       {{left + w, top + h}, color, {1, 1}},
                       {{left, top + h}, color, {0, 1}}};
    constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    geometry(&art, color, v, 4, kQuad, 6);
}

void Renderer::geometry(const Art* art, SDL_Color color, const SDL_Vertex* vertices, int count,
                        const int* indices, int indexCount) {
    // SDL's software back end allocates the whole box around a triangle: one
    // reaching far past any screen (a typo'd size, a scale gone huge) would ask
    // for terabytes. Such a shape is left out, as NaN already is.
    constexpr float kMaxScreenCoordinate = 16384;
    if (count <= 0) return;
    for (int i = 0; i < count; ++i)
        if (!(std::abs(vertices[i].position.x) <= kMaxScreenCoordinate &&
              std::abs(vertices[i].position.y) <= kMaxScreenCoordinate))
            return;
    // Corners land on the nearest half pixel: a move smaller than that is not
    // seen, and so draws the same pixels and nothing again (a slow breath is
    // drawn as it gains half a pixel, not at every frame).
    m_placed.assign(vertices, vertices + count);
    for (SDL_Vertex& v : m_placed) {
        v.position.x = std::round(v.position.x * 2) / 2;
        v.position.y = std::round(v.position.y * 2) / 2;
    }
    vertices = m_placed.data();
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    PixelRect covers = pixelsAround(x0, y0, x1, y1).clippedTo({0, 0, m_width, m_height});
    if (m_record && !covers.empty()) {
        m_record->drawn.unite(covers);
        m_record->look = lookOf(m_record->look, art, color, vertices, count, indices, indexCount);
    }
    // Nothing of it lands in the area being drawn (or it is only being measured).
    if (m_measuring || !covers.overlaps(m_clip)) return;
    SDL_Texture* texture = art ? art->texture : nullptr;
    // An opaque picture drawn at full alpha needs no blending: a plain copy.
    if (texture)
        SDL_SetTextureBlendMode(texture, art->opaque && color.a == 255 ? SDL_BLENDMODE_NONE
                                                                       : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_target, texture, vertices, count, indices, indexCount);
    ++m_drawCalls;
}

} // namespace pk
