#pragma once
// Pictures ready to draw: SVG files rasterised through SDL2_image at the pixel
// size they are drawn at (in steps of about 2%, so a pulsing object reuses a few
// rasters), mirrored copies for flips, plain white rectangles and soft discs for
// effects and particles. One cache per SDL renderer; textures die with it.
// Not the place for text (TextCache) or effect results (EffectCache).

#include "engine/base/Math.h"
#include "engine/data/AssetCatalogue.h"
#include "engine/render/BudgetedMap.h"
#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pk {

class RasterFiles;
class ReadyRasters;

/// One raster, owned by the cache that made it. `key` names it uniquely.
struct Art {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0; ///< pixels
    std::string key;
    bool broken = false; ///< the magenta stand-in for a picture that could not be drawn
    bool opaque = false; ///< no see-through pixel: may be copied without blending
};

class ArtCache {
public:
    /// Rasters within this ratio of the wanted size are drawn pixel for pixel.
    static constexpr int kStepsPerOctave = 32;

    /// `renderer` must outlive the cache; pictures are named relative to `dataDir`.
    /// Its rasters count against `budget` (shared with the other caches), or
    /// against one of its own of the default size.
    ArtCache(SDL_Renderer* renderer, std::string dataDir, CacheBudget* budget = nullptr);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    /// `image` rasterised to cover about `pixels` (its width and height as drawn),
    /// mirrored as asked. A picture that can't be read or rasterised logs one
    /// error naming the file and `objectPath`, then draws as a magenta stand-in.
    const Art& picture(const std::string& image, Vec2 pixels, bool flipX, bool flipY,
                       const std::string& objectPath);
    /// A picture a frame is about to draw, as picture() would be asked for it.
    struct Wish {
        std::string image;
        Vec2 pixels;
        bool flipX = false, flipY = false;
        bool keepPixels = false; ///< an effect will need pixels() of it: keep them
        /// Off the screen for now: its texture is made when it is first drawn.
        bool offScreen = false;
    };
    /// Rasterises the wished pictures not yet cached side by side on worker
    /// threads (their textures are made here, on the calling thread), so that
    /// picture() then finds them. Pictures that fail are left to picture().
    void prepare(const std::vector<Wish>& wishes);
    /// Pictures rasterised before the cache existed: what rasteriseAhead made.
    struct Ahead;
    /// What prepare() does on worker threads, done without a cache or a
    /// renderer (the first frame's pictures, while the window's renderer is
    /// being made): reads and rasterises the wished pictures, or reads them back
    /// from `files` (which then keeps those it did not have). Blocks until
    /// done; call it on a worker. Pictures that fail are left to picture().
    /// On `threads` threads, or half the processors.
    /// Each raster is handed to `ready` as soon as it is done (uploadAhead).
    static Ahead rasteriseAhead(const std::string& dataDir, const std::vector<Wish>& wishes,
                                const RasterFiles* files = nullptr, unsigned threads = 0,
                                ReadyRasters* ready = nullptr);
    /// Makes the texture of a raster rasteriseAhead handed over as ready, for
    /// adopt() to take instead of making it as the first frame draws.
    void uploadAhead(const std::string& key, SDL_Surface* pixels);
    /// Makes the textures of pictures rasterised ahead (here, on the calling
    /// thread), so that picture() and prepare() find them. None are taken when
    /// this renderer's textures may not be as big as rasteriseAhead assumed.
    void adopt(Ahead ahead);
    /// Marks the raster picture() would give as used this frame, if there is one,
    /// without making anything (a sprite off the screen keeps its raster warm).
    void touch(const std::string& image, Vec2 pixels, bool flipX, bool flipY);
    /// A white rectangle of about `pixels` (pictureless sprites that need effects).
    const Art& blank(Vec2 pixels);
    /// A soft white disc `diameter` pixels across (particles without a picture).
    const Art& disc(int diameter);
    /// The pixels of `art` (kPixelFormat), made again on first use and then kept;
    /// null only when SDL is out of memory. Valid until the next endFrame or clear.
    SDL_Surface* pixels(const Art& art);

    /// While held (the camera's scale is changing), picture() draws a picture
    /// from the raster of it nearest in size that the cache already has, which
    /// the draw scales, and makes one only for a picture it has none of: a zoom
    /// would otherwise rasterise every picture again at every step.
    void holdScale(bool hold) { m_holdScale = hold; }
    /// The wishes whose exact raster the cache does not have.
    std::vector<Wish> missing(const std::vector<Wish>& wishes);
    bool holdingScale() const { return m_holdScale; }

    /// Counts a frame and drops rasters no frame has used for a few seconds.
    void endFrame();
    /// Drops every raster.
    void clear();
    std::size_t size() const { return m_entries.size(); }
    /// The bytes its textures and the pixels it keeps take, as SDL holds them:
    /// what the budget is charged for them (tests of that accounting).
    std::size_t heldBytes() const;
    /// SVG rasterisations done so far (benchmarks, tests of the caching).
    int rasterisations() const { return m_rasterisations; }
    /// Textures made so far from rasters (tests of what waits for the screen).
    int textures() const { return m_textures; }

private:
    enum class Kind { Svg, Blank, Disc, Broken };
    struct Entry {
        Art art;
        Kind kind = Kind::Blank;
        std::string image;
        int wantWidth = 0, wantHeight = 0;
        bool flipX = false, flipY = false;
        TexturePtr texture;
        SurfacePtr pixels;
        bool uploadLater = false; ///< rasterised, its texture not made yet
        bool keepPixels = false;  ///< pixels() was asked for: keep them
    };
    struct Source {
        std::string text;
        Vec2 natural{100, 100}; ///< the SVG's own pixel size
        bool broken = false;
        std::string reason;
    };

    struct Placement {
        std::string key;
        int width = 1, height = 1;
        int step = 0;
    };
    /// Wished pictures to rasterise: those not cached (`cached`) nor wished twice.
    struct Jobs {
        std::vector<Entry> entries;
        std::vector<bool> keep;
        std::vector<bool> later; ///< wished off the screen only
    };
    Source& source(const std::string& image);
    static Source readSource(const AssetCatalogue& assets, const std::string& image);
    Placement place(const std::string& image, const Source& src, Vec2 pixels, bool flipX,
                    bool flipY) const {
        return placeIn(m_maxSide, image, src, pixels, flipX, flipY);
    }
    static Placement placeIn(int maxSide, const std::string& image, const Source& src, Vec2 pixels,
                             bool flipX, bool flipY);
    template <class SourceOf, class Cached>
    static Jobs plan(const std::vector<Wish>& wishes, int maxSide, SourceOf&& sourceOf,
                     Cached&& cached);
    /// Rasterises every job on up to `threads` threads, the biggest first
    /// (through `files` when given), and notes which came out opaque.
    static std::vector<SurfacePtr>
    rasteriseAll(const std::unordered_map<std::string, Source>& sources, std::vector<Entry>& jobs,
                 unsigned threads, const RasterFiles* files = nullptr,
                 ReadyRasters* ready = nullptr);
    /// `opaqueKnown`: e.art.opaque already says whether the pixels are opaque;
    /// `later`: the texture is made when picture() is first asked for it.
    const Art& store(Entry e, SurfacePtr pixels, bool keepPixels = false, bool opaqueKnown = false,
                     bool later = false);
    /// Makes the texture of an entry stored for later (or takes `made`, already made from its
    /// pixels).
    void uploadNow(const std::string& key, Entry& e, TexturePtr made = {});
    const Art& entry(std::string key, Kind kind, const std::string& image, int w, int h, bool flipX,
                     bool flipY);
    SurfacePtr make(Entry& e);
    /// Notes the size step of a stored picture raster, for holdScale.
    void noteStep(const std::string& key);
    /// The cached raster of `image` (so mirrored) nearest to `step`, if any.
    Entry* nearest(const std::string& image, bool flipX, bool flipY, int step);
    SurfacePtr rasterise(const Entry& e);
    static SurfacePtr rasteriseSvg(const Source& src, const Entry& e);

    static constexpr int kMaxSide = 4096; ///< unless the renderer allows less

    SDL_Renderer* m_renderer;
    AssetCatalogue m_assets;
    int m_maxSide = kMaxSide;
    std::unordered_map<std::string, Source> m_sources;
    std::unique_ptr<CacheBudget> m_ownBudget; // when none is shared
    BudgetedMap<Entry> m_entries;
    int m_frames = 0;
    bool m_holdScale = false;
    /// The size steps rasterised so far of each picture and mirroring ("<image>@<flips>").
    std::unordered_map<std::string, std::vector<int>> m_steps;
    int m_rasterisations = 0;
    int m_textures = 0;
    std::vector<std::string> m_dropPixels;      ///< textures made this frame from kept pixels
    std::vector<std::string> m_dropPixelsLater; ///< ... and in the frame before
    std::unordered_map<std::string, TexturePtr> m_madeAhead; ///< by uploadAhead, for adopt
};

struct ArtCache::Ahead {
    std::unordered_map<std::string, Source> sources;
    Jobs jobs;
    std::vector<SurfacePtr> done; ///< by job; null where rasterising failed
};

/// The length in raster steps nearest to `pixels` (at least 1).
int stepLength(float pixels);

} // namespace pk
