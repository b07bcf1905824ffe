#pragma once
// Draws a scene through an SDL renderer: the window's (GPU or software) or a
// SoftwareCanvas's, by the same code, so screenshots show what players see.
// World through the camera over the 12.8 x 7.2 design area fitted to the
// target (engine/input/CameraView.h), then the interface above it; beyond the
// design area the scene's margin. Not the frame loop, not input.
//
// Sprites are textured quads (SDL_RenderGeometry) with the object's whole
// transform seen from the front (a turn about y mirrors, a spin about y
// narrows); tint and alpha multiply (sprite colour times toolkit colour); a
// sprite without a picture is a rectangle of its colour. Effects (dissolve,
// jelly, masks) are CPU work on rasters, so they look alike on every back end.
// Every corner lands on a half pixel. A jelly is a grid of triangles, but on
// SDL's software renderer an upright one is strips of its rows (cheaper there).
//
// A mask (Sprite::mask) is not drawn. It cuts its picture's shape (an ellipse
// filling its box when it has none) out of the sprites drawn before it that it
// overlaps, among the objects under the same top-level object — so a bite cuts
// the pizza and its toppings but not the table or the room behind them.

#include "engine/input/CameraView.h"
#include "engine/input/Viewport.h"
#include "engine/render/ArtCache.h"
#include "engine/render/BudgetedMap.h"
#include "engine/render/CacheBudget.h"
#include "engine/render/EffectCache.h"
#include "engine/render/Jelly.h"
#include "engine/render/Map2D.h"
#include "engine/render/RedrawArea.h"
#include "engine/render/TextCache.h"
#include "engine/scene/Parts.h"

#include <SDL.h>

#include <cstdint>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

namespace pk {

class Scene;
class SceneObject;
struct DrawItem;
struct DrawList;
struct MaskShape;

struct RenderOptions {
    std::string dataDir = "data";                ///< pictures are named relative to it
    std::string fontFile;                        ///< from findFont(); empty: no text
    Fit fit = Fit::Expand;                       ///< how the design area fits the target
    Color background{0.992f, 0.953f, 0.882f, 1}; ///< tiles; scenes cover it anyway
    std::size_t cacheBytes =
        CacheBudget::kDefaultBytes; ///< rasters, effects, texts and edge lines together
    /// Where rasteriseAhead keeps the first frame's rasters between runs; empty: nowhere.
    std::string rasterFolder;
    /// The target keeps its pixels from one frame to the next (a software
    /// window): a frame draws again only the areas whose items changed.
    bool redrawChangesOnly = false;
};

class Renderer {
public:
    /// `target` must outlive the renderer (it owns textures made for it).
    Renderer(SDL_Renderer* target, RenderOptions options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears the target and draws the whole frame of `scene` into it, at the
    /// target's current pixel size. The first frame of a new scene or size
    /// drops the cached pictures it did not draw. Does not present.
    void draw(const Scene& scene);
    /// The same, given the scene's draw list as collected for this frame.
    void draw(const Scene& scene, const DrawList& list);
    /// Draws the frame only if it would look unlike the last one drawn (on a
    /// target that keeps its pixels, only where it would): false, and the
    /// target untouched, when every item would put the same pixels where they
    /// are (a still screen, a breath too slow to move a pixel yet). The window
    /// draws this way; drawnAreas() says what to present.
    bool drawChanges(const Scene& scene, const DrawList& list);

    /// The pictures the first frame of `scene` at `width` x `height` pixels will
    /// draw, rasterised on worker threads before any renderer exists (while the
    /// window's renderer is being made). Blocks until done; for adopt(). Reads
    /// the scene: nothing else may change it meanwhile.
    /// Reads and keeps them through `files` when given, else in
    /// options.rasterFolder if any. With `offScreen`, the pictures the frame
    /// has off the screen are left there, to be made after it (adoptLater).
    /// Each raster is handed to `ready` as it is done, for uploadAhead().
    static ArtCache::Ahead rasteriseAhead(const Scene& scene, int width, int height,
                                          const RenderOptions& options,
                                          const RasterFiles* files = nullptr,
                                          std::vector<ArtCache::Wish>* offScreen = nullptr,
                                          ReadyRasters* ready = nullptr);
    /// Makes the texture of a raster rasteriseAhead has handed to its
    /// ReadyRasters (on this thread, while the others are still being made).
    void uploadAhead(const std::string& key, SDL_Surface* pixels) {
        m_art.uploadAhead(key, pixels);
    }
    /// Takes pictures rasterised ahead, so the next draw need not make them.
    void adopt(ArtCache::Ahead ahead);
    /// Pictures being rasterised on a worker, taken by the first frame drawn
    /// after they are done; until then a new scene's first frame does not make
    /// the pictures it has off the screen itself (those are coming).
    void adoptLater(std::future<ArtCache::Ahead> coming, const Scene& forScene) {
        m_coming = std::move(coming);
        m_comingFor = &forScene;
    }

    /// The next frame is drawn whole: what the target showed may be gone.
    void invalidate() { m_drawnBefore = false; }
    /// After a zoom, until the sharp pictures are in: a frame must be drawn for them.
    bool sharpening() const { return m_art.holdingScale(); }
    /// The areas the last frame drew: the whole target, a few rectangles, or none.
    const std::vector<PixelRect>& drawnAreas() const { return m_areas; }
    /// Whether the last frame was drawn whole (its one area is the target).
    bool drewWhole() const { return m_drewWhole; }

    /// Geometry calls of the last frame (benchmarks, tests).
    int drawCalls() const { return m_drawCalls; }
    const ArtCache& art() const { return m_art; }
    const EffectCache& effects() const { return m_effects; }
    const CacheBudget& budget() const { return m_budget; }
    /// What the caches' textures and kept pixels take, as SDL holds them: what
    /// the budget counts (tests of its accounting).
    std::size_t cachedBytes() const;

private:
    struct Layer {
        Map2D toScreen; ///< layer units (world or design area) -> target pixels
        float pixelsPerUnitX = 100, pixelsPerUnitY = 100;
        CameraView camera;        ///< for anchored objects' shifts
        bool clipOutside = false; ///< cut what is not anchored at the design area
        /// This layer as `o` is drawn in it: moved by its anchor's shift.
        Layer at(const SceneObject& o) const;
    };
    struct Quad;
    /// Part `from`..`to` of a fill's picture (shares of its length, from the
    /// side it fills from), drawn from `at` along the fill's box.
    void emitFillPart(Quad q, bool horizontal, float from, float to, bool overlap, float at = 0);

    /// The world's and the interface's layers of `scene` on a w x h target, the
    /// design area fitted to it as `fit` says.
    static void layersOf(const Scene& scene, int w, int h, Fit fit, Layer& world, Layer& ui);
    /// The pictures a frame draws: a new scene's or size's are rasterised side
    /// by side beforehand.
    static std::vector<ArtCache::Wish> wishesOf(const DrawList& list, const Layer& world,
                                                const Layer& ui);
    /// What one item covered on screen when last drawn, and what it looked like.
    struct Footprint {
        std::uint64_t signature = 0; ///< the item as the scene has it
        /// What it sent to SDL: pictures, colours and corners of its geometry.
        std::uint64_t look = 0;
        PixelRect drawn;
        bool measure = false; ///< its signature changed: measured for how it looks now
        bool changed = false; ///< it looks otherwise: its old and new boxes are drawn
        // This frame's bookkeeping: where to start its look, and the last frame's.
        bool known = false;
        std::uint64_t seed = 0, lookBefore = 0;
        PixelRect drawnBefore;
    };
    void drawFrame(const Scene& scene, const DrawList& list, bool onlyChanges);
    /// The areas this frame must draw (see redrawChangesOnly; none when
    /// `onlyChanges` and nothing looks otherwise); also fills m_slots with each
    /// item's footprint. RendererRedraw.cpp.
    std::vector<PixelRect> redrawAreas(const Scene& scene, const DrawList& list, const Layer& world,
                                       const Layer& ui, bool fresh, bool margin, double seconds,
                                       bool onlyChanges);
    /// `seed` mixed with a geometry call: the picture, the colour, the corners.
    static std::uint64_t lookOf(std::uint64_t seed, const Art* art, SDL_Color color,
                                const SDL_Vertex* vertices, int count, const int* indices,
                                int indexCount);
    /// Starts drawing `area` (`whole`: the whole target) over the background colour.
    void beginArea(const PixelRect& area, bool whole, SDL_Color background);
    void setClip(const PixelRect* rect);
    /// `which`: 0 the world, 1 the interface (which of m_slots).
    void drawLayer(const std::vector<DrawItem>& items, const Layer& base, double seconds,
                   int which);
    /// Cuts drawing at the design area for `o` unless it is anchored to the window.
    void clipToDesignArea(const SceneObject& o);
    /// What shows beyond the design area: the scene's margin colour, picture or
    /// its background's edges carried on to the window's edges.
    void drawMargin(const Scene& scene, const DrawList& list, const Layer& world, const Layer& ui);
    /// Carries the edges of `art`, drawn at the target rectangle `rect`, on to the
    /// target's edges; `at` is the layer it is drawn in.
    void extendEdges(const Art& art, SDL_FRect rect, const Layer& at);
    void mirrorEdges(const Art& art, SDL_FRect rect);
    /// The part u0..u1 x v0..v1 of `art` stretched over the target rectangle.
    void stretchBlit(const Art& art, SDL_FRect to, float u0, float u1, float v0, float v1);
    void drawSprite(const DrawItem& item, const Layer& layer, double seconds,
                    const std::vector<const DrawItem*>& masks);
    void drawText(const DrawItem& item, const Layer& layer, const std::string& text, float size,
                  Color color);
    void drawFill(const DrawItem& item, const Layer& layer);
    void drawParticles(const DrawItem& item, const Layer& layer);
    void drawQuadOrJelly(const DrawItem& item, const Map2D& toScreen, Vec2 lo, bool mirrorX,
                         bool mirrorY, const Art* art, SDL_Color color, double seconds);
    void emit(const Quad& q);
    /// The jelly of m_jelly as strips of rows, where SDL's software renderer
    /// draws (RendererJelly.cpp); false when it is not upright on screen.
    bool drawJellyInStrips(const Map2D& toScreen, const Art* art, SDL_Color color);
    /// `art` pixel for pixel with its top left at (left, top) on the target.
    void blit(const Art& art, float left, float top, SDL_Color color);
    void geometry(const Art* art, SDL_Color color, const SDL_Vertex* vertices, int count,
                  const int* indices, int indexCount);
    std::vector<MaskShape> maskShapes(const DrawItem& target, const Art& raster, bool mirrorX,
                                      bool mirrorY, const Layer& layer,
                                      const std::vector<const DrawItem*>& masks, std::size_t& hash);

    SDL_Renderer* m_target;
    RenderOptions m_options;
    bool m_software = false; ///< the target is SDL's software renderer
    CacheBudget m_budget;    // before the caches that count against it
    ArtCache m_art;
    TextCache m_text;
    EffectCache m_effects;
    JellyMesh m_jelly;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<SDL_Vertex> m_placed; ///< geometry()'s corners on half pixels
    std::vector<int> m_indices;
    int m_width = 0, m_height = 0;
    const Scene* m_scene = nullptr; ///< the last one drawn (compared, never used)
    std::string m_sceneName;
    /// Holds the art cache's scale during a zoom and sharpens the pictures after it.
    void sharpenAfterZoom(bool fresh, const DrawList& list, const Layer& world, const Layer& ui);
    float m_zoomScale = 0; ///< the world's pixels per unit last frame: a change is a zoom
    std::future<ArtCache::Ahead> m_coming;     ///< what adoptLater was given
    const Scene* m_comingFor = nullptr;        ///< ... for this scene
    std::future<ArtCache::Ahead> m_sharpening; ///< the exact rasters, made after a zoom
    float m_sharpeningScale = 0;               ///< ... for this scale
    int m_drawCalls = 0;
    struct EdgeArt {
        TexturePtr texture;
        Art art;
    };
    /// The softened edge lines of the background carried on into the margin,
    /// counted against the budget like every other texture. A zoom makes new
    /// ones every frame: past this many, those no frame drew go at its end.
    BudgetedMap<EdgeArt> m_edgeLines{m_budget};
    static constexpr std::size_t kEdgeLinesKept = 64;
    Viewport::Box m_design; ///< this frame's design area on the target
    bool m_clipped = false; ///< drawing is cut at m_design

    // Drawing only what changed (RendererRedraw.cpp).
    std::unordered_map<std::uint64_t, Footprint> m_footprints, m_nextFootprints;
    std::vector<Footprint*> m_slots[2]; ///< this frame's items' footprints, per layer
    std::vector<PixelRect> m_areas;     ///< what this frame draws
    std::uint64_t m_frameKey = 0;       ///< the layers' placement of the last frame
    bool m_drawnBefore = false;         ///< the target shows the last frame drawn
    PixelRect m_area;                   ///< the area being drawn
    PixelRect m_clip;                   ///< m_area, cut at the design area when clipped
    bool m_measuring = false;           ///< only recording what changed items cover
    bool m_recordAll = false;           ///< every item's footprint is recorded as drawn
    bool m_drewWhole = false;           ///< the last frame was drawn whole
    Footprint* m_record = nullptr;      ///< the item being drawn's, when recording
};

} // namespace pk
