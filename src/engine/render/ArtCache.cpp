// Sections: Sizes in steps; Pictures read and asked for; Rasterising ahead, on workers; Entries:
// plain, disc and picture; Zooms: the nearest raster already made; Storing, uploading and making
// pixels; The end of a frame

#include "engine/render/ArtCache.h"

#include "engine/data/SvgCheck.h"

#include "engine/platform/DataFiles.h"
#include "engine/platform/Log.h"
#include "engine/render/ParallelFor.h"
#include "engine/render/Pixels.h"
#include "engine/render/RasterFiles.h"
#include "engine/render/ReadyRasters.h"
#include "engine/render/SvgStrips.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace pk {
namespace {

// --- Sizes in steps ---

// A raster no frame has drawn for half a minute of drawn frames is dropped
// (the budget drops the least recently used ones sooner when it is full).
constexpr std::uint64_t kIdleFrames = 1800;

float stepScale(int step) {
    return std::exp2(static_cast<float>(step) / ArtCache::kStepsPerOctave);
}

int scaleStep(float scale) {
    return static_cast<int>(
        std::lround(std::log2(std::max(scale, 1e-4f)) * ArtCache::kStepsPerOctave));
}

} // namespace

int stepLength(float pixels) {
    if (!(pixels >= 1)) return 1;
    pixels = std::min(pixels, 65536.0f);
    return std::max(1, static_cast<int>(std::lround(stepScale(scaleStep(pixels)))));
}

namespace {
CacheBudget& budgetOr(CacheBudget* shared, std::unique_ptr<CacheBudget>& own) {
    if (shared) return *shared;
    own = std::make_unique<CacheBudget>();
    return *own;
}
} // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::string dataDir, CacheBudget* budget)
    : m_renderer(renderer), m_assets(std::move(dataDir)), m_entries(budgetOr(budget, m_ownBudget)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        int limit = std::min(info.max_texture_width, info.max_texture_height);
        if (limit > 0) m_maxSide = std::min(m_maxSide, limit);
    }
}

ArtCache::~ArtCache() = default;

// --- Pictures read and asked for ---

ArtCache::Source& ArtCache::source(const std::string& image) {
    auto it = m_sources.find(image);
    if (it != m_sources.end()) return it->second;
    return m_sources.emplace(image, readSource(m_assets, image)).first->second;
}

ArtCache::Source ArtCache::readSource(const AssetCatalogue& assets, const std::string& image) {
    Source s;
    std::optional<std::string> text = readDataFile(assets.fullPath(image));
    if (!text) {
        s.broken = true;
        s.reason = "no such file " + assets.fullPath(image);
    } else {
        s.text = std::move(*text);
        // Only a document that says how big it is goes to SDL_image: its SVG
        // reader crashes on an empty file and leaks on one it cannot size.
        if (auto px = svgPixelSize(s.text); px && px->x >= 1 && px->y >= 1) {
            s.natural = *px;
            // Its rasteriser draws a damaged file as far as it can read it,
            // without a word: such a picture is refused whole, as a magenta box.
            if (std::optional<std::string> damage = svgDamage(s.text)) {
                s.broken = true;
                s.reason = "the file " + assets.fullPath(image) + " is damaged: " + *damage;
            }
        } else {
            s.broken = true;
            s.reason = "not an SVG picture that states its size";
        }
    }
    return s;
}

const Art& ArtCache::picture(const std::string& image, Vec2 pixels, bool flipX, bool flipY,
                             const std::string& objectPath) {
    Source& src = source(image);
    Placement at = place(image, src, pixels, flipX, flipY);
    const std::string& key = at.key;
    int w = at.width, h = at.height;

    if (!src.broken) {
        Entry* e = m_entries.find(key);
        if (!e && m_holdScale) e = nearest(image, flipX, flipY, at.step);
        if (e) {
            if (e->uploadLater) uploadNow(e->art.key, *e);
            return e->art;
        }
        const Art& art = entry(key, Kind::Svg, image, w, h, flipX, flipY);
        if (!art.broken) return art;
        m_entries.erase(key);
        src.broken = true;
        src.reason = IMG_GetError();
    }
    // One error per picture, naming the first object that showed it; then a
    // stand-in the player (and QA) can see.
    if (!src.reason.empty()) {
        log::error("cannot draw picture '" + image + "' of " + objectPath + ": " + src.reason +
                   " (drawn as a magenta box)");
        src.reason.clear();
    }
    return entry("#broken:" + key, Kind::Broken, image, w, h, false, false);
}

// --- Rasterising ahead, on workers ---

std::vector<ArtCache::Wish> ArtCache::missing(const std::vector<Wish>& wishes) {
    std::vector<Wish> left;
    for (const Wish& w : wishes) {
        Source& src = source(w.image);
        if (!src.broken && !m_entries.contains(place(w.image, src, w.pixels, w.flipX, w.flipY).key))
            left.push_back(w);
    }
    return left;
}

ArtCache::Placement ArtCache::placeIn(int maxSide, const std::string& image, const Source& src,
                                      Vec2 pixels, bool flipX, bool flipY) {
    float scale = std::max(pixels.x / src.natural.x, pixels.y / src.natural.y);
    if (!(scale > 0)) scale = 1; // NaN or nothing asked: the picture's own size
    float biggest = std::max(src.natural.x, src.natural.y);
    int step = scaleStep(std::min(scale, static_cast<float>(maxSide) / biggest));
    float s = stepScale(step);
    Placement p;
    p.width = std::clamp(static_cast<int>(std::lround(src.natural.x * s)), 1, maxSide);
    p.height = std::clamp(static_cast<int>(std::lround(src.natural.y * s)), 1, maxSide);
    p.key = image + "@" + std::to_string(step) + (flipX ? "x" : "") + (flipY ? "y" : "");
    p.step = step;
    return p;
}

template <class SourceOf, class Cached>
ArtCache::Jobs ArtCache::plan(const std::vector<Wish>& wishes, int maxSide, SourceOf&& sourceOf,
                              Cached&& cached) {
    Jobs jobs;
    std::unordered_map<std::string, std::size_t> seen; // key -> job
    for (const Wish& w : wishes) {
        const Source& src = sourceOf(w.image); // read here: the workers only look
        if (src.broken) continue;
        Placement at = placeIn(maxSide, w.image, src, w.pixels, w.flipX, w.flipY);
        if (cached(at.key)) continue;
        if (auto it = seen.find(at.key); it != seen.end()) { // wished twice: either counts
            if (w.keepPixels) jobs.keep[it->second] = true;
            if (!w.offScreen) jobs.later[it->second] = false;
            continue;
        }
        seen.emplace(at.key, jobs.entries.size());
        jobs.keep.push_back(w.keepPixels);
        jobs.later.push_back(w.offScreen);
        Entry e;
        e.kind = Kind::Svg;
        e.image = w.image;
        e.wantWidth = at.width;
        e.wantHeight = at.height;
        e.flipX = w.flipX;
        e.flipY = w.flipY;
        e.art.key = at.key;
        jobs.entries.push_back(std::move(e));
    }
    return jobs;
}

std::vector<SurfacePtr>
ArtCache::rasteriseAll(const std::unordered_map<std::string, Source>& sources,
                       std::vector<Entry>& jobs, unsigned threads, const RasterFiles* files,
                       ReadyRasters* ready) {
    auto announce = [&](std::size_t i, const SurfacePtr& pixels) {
        if (ready && pixels) ready->put(jobs[i].art.key, pixels.get());
    };
    std::vector<SurfacePtr> done(jobs.size());
    if (files)
        parallelFor(
            jobs.size(),
            [&](std::size_t i) {
                Entry& e = jobs[i];
                done[i] = files->load(sources.at(e.image).text, e.wantWidth, e.flipX, e.flipY);
                // Looked at here too, not on the thread that will upload it.
                if (done[i]) e.art.opaque = isOpaque(done[i].get());
                announce(i, done[i]);
            },
            threads);
    // What is left, in pieces: a big picture in strips, so that it is not one
    // long job the other threads cannot share.
    struct Piece {
        std::size_t job;
        int strip = -1; ///< -1: the whole picture
    };
    std::vector<Piece> pieces;
    std::vector<std::optional<SvgFrame>> frames(jobs.size());
    std::vector<std::unique_ptr<StripRaster>> strips(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (done[i]) continue;
        const Entry& e = jobs[i];
        int count = stripCount(e.wantWidth, e.wantHeight, threads);
        if (count > 1) frames[i] = svgFrame(sources.at(e.image).text);
        if (!frames[i]) {
            pieces.push_back({i});
            continue;
        }
        strips[i] = std::make_unique<StripRaster>(*frames[i], e.wantWidth, count);
        for (int k = 0; k < count; ++k)
            pieces.push_back({i, k});
    }
    // The biggest first, so the last few to finish are small ones.
    auto area = [&](const Piece& p) {
        const Entry& e = jobs[p.job];
        return e.wantWidth * (p.strip < 0 ? e.wantHeight : strips[p.job]->rows(p.strip));
    };
    std::stable_sort(pieces.begin(), pieces.end(),
                     [&](const Piece& a, const Piece& b) { return area(a) > area(b); });
    // Kept on disk as the picture comes out (whole, or in its strips).
    auto keep = [&](std::size_t i, auto&& rows) {
        const Entry& e = jobs[i];
        if (files)
            files->save(sources.at(e.image).text, e.wantWidth, e.flipX, e.flipY,
                        std::forward<decltype(rows)>(rows));
    };
    auto drawWhole = [&](std::size_t i) {
        Entry& e = jobs[i];
        done[i] = rasteriseSvg(sources.at(e.image), e);
        if (!done[i]) return;
        keep(i, *done[i]);
        // Looked at here too, not on the thread that will upload it.
        e.art.opaque = isOpaque(done[i].get());
        announce(i, done[i]);
    };
    // A picture in strips is put together by the thread that made its last strip.
    auto joinStrips = [&](std::size_t i) {
        Entry& e = jobs[i];
        StripRaster& s = *strips[i];
        // A strip that failed: the picture is drawn whole, as ever.
        if (!s.made()) {
            drawWhole(i);
            return;
        }
        e.art.opaque = s.opaque();
        done[i] = s.takeWhole();
        if (e.flipX || e.flipY) {
            done[i] = mirrored(done[i].get(), e.flipX, e.flipY);
            if (done[i]) keep(i, *done[i]);
        } else if (files) {
            keep(i, s.takeStrips());
        }
        announce(i, done[i]);
    };
    std::vector<std::atomic<int>> stripsLeft(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i)
        stripsLeft[i] = strips[i] ? strips[i]->count() : 0;
    parallelFor(
        pieces.size(),
        [&](std::size_t n) {
            const Piece& p = pieces[n];
            if (p.strip < 0) {
                drawWhole(p.job);
                return;
            }
            strips[p.job]->run(p.strip);
            if (--stripsLeft[p.job] == 0) joinStrips(p.job);
        },
        threads);
    return done;
}

void ArtCache::prepare(const std::vector<Wish>& wishes) {
    // Those already cached become this frame's, so the room made below for
    // the new ones never costs one of them.
    Jobs jobs = plan(
        wishes, m_maxSide,
        [this](const std::string& image) -> const Source& { return source(image); },
        [this](const std::string& key) { return m_entries.find(key) != nullptr; });
    if (jobs.entries.size() < 2) return; // nothing to share out: picture() does it as before
    // The new rasters hold memory from the moment the workers make them, not
    // only once stored: held against the budget meanwhile, they make the last
    // scene's or size's rasters go first, rather than all being held at once.
    std::vector<std::size_t> held(jobs.entries.size());
    for (std::size_t i = 0; i < held.size(); ++i)
        held[i] = std::size_t{4} * static_cast<std::size_t>(jobs.entries[i].wantWidth) *
                  static_cast<std::size_t>(jobs.entries[i].wantHeight);
    CacheBudget& budget = m_entries.budget();
    for (std::size_t bytes : held)
        budget.charge(bytes);
    std::vector<SurfacePtr> done = rasteriseAll(m_sources, jobs.entries, workerCount());
    m_rasterisations += static_cast<int>(jobs.entries.size());
    for (std::size_t i = 0; i < jobs.entries.size(); ++i) {
        budget.refund(held[i]);
        if (done[i])
            store(std::move(jobs.entries[i]), std::move(done[i]), jobs.keep[i], true,
                  jobs.later[i]);
    }
}

ArtCache::Ahead ArtCache::rasteriseAhead(const std::string& dataDir,
                                         const std::vector<Wish>& wishes, const RasterFiles* files,
                                         unsigned threads, ReadyRasters* ready) {
    Ahead ahead;
    AssetCatalogue assets(dataDir);
    ahead.jobs = plan(
        wishes, kMaxSide,
        [&](const std::string& image) -> const Source& {
            auto it = ahead.sources.find(image);
            if (it == ahead.sources.end())
                it = ahead.sources.emplace(image, readSource(assets, image)).first;
            return it->second;
        },
        [](const std::string&) { return false; });
    // Half the processors by default: the frames going on meanwhile must not starve.
    if (threads == 0) threads = std::max(1u, workerCount() / 2);
    ahead.done = rasteriseAll(ahead.sources, ahead.jobs.entries, threads, files, ready);
    if (files) files->trim();
    return ahead;
}

void ArtCache::adopt(Ahead ahead) {
    for (auto& [image, src] : ahead.sources)
        m_sources.try_emplace(image, std::move(src));
    // A renderer that allows only smaller textures places pictures otherwise.
    if (m_maxSide != kMaxSide) return;
    for (std::size_t i = 0; i < ahead.jobs.entries.size(); ++i) {
        Entry& e = ahead.jobs.entries[i];
        if (!ahead.done[i] || m_entries.contains(e.art.key)) continue;
        ++m_rasterisations;
        // Textures are made as the first frame draws them: the scene's start
        // (run after these were rasterised) moves things on and off the screen.
        // Those uploadAhead made already are taken as they are.
        const std::string key = e.art.key;
        store(std::move(e), std::move(ahead.done[i]), ahead.jobs.keep[i], true, true);
        auto made = m_madeAhead.extract(key);
        Entry* stored = m_entries.find(key);
        if (!made.empty() && stored && stored->uploadLater)
            uploadNow(key, *stored, std::move(made.mapped()));
    }
    m_madeAhead.clear(); // made for a picture that was not taken after all
}

void ArtCache::uploadAhead(const std::string& key, SDL_Surface* pixels) {
    if (m_maxSide != kMaxSide || !pixels || m_entries.contains(key)) return;
    TexturePtr t = upload(m_renderer, pixels);
    if (!t) return; // made again as the frame draws it
    ++m_textures;
    m_madeAhead[key] = std::move(t);
}

// --- Entries: plain, disc and picture ---

const Art& ArtCache::blank(Vec2 pixels) {
    int w = std::min(stepLength(pixels.x), m_maxSide),
        h = std::min(stepLength(pixels.y), m_maxSide);
    return entry("#blank:" + std::to_string(w) + "x" + std::to_string(h), Kind::Blank, "", w, h,
                 false, false);
}

const Art& ArtCache::disc(int diameter) {
    int d = std::clamp(diameter, 1, 512);
    return entry("#disc:" + std::to_string(d), Kind::Disc, "", d, d, false, false);
}

const Art& ArtCache::entry(std::string key, Kind kind, const std::string& image, int w, int h,
                           bool flipX, bool flipY) {
    if (Entry* found = m_entries.find(key)) return found->art;
    Entry e;
    e.kind = kind;
    e.image = image;
    e.wantWidth = w;
    e.wantHeight = h;
    e.flipX = flipX;
    e.flipY = flipY;
    e.art.key = std::move(key);
    e.art.broken = kind == Kind::Broken;
    SurfacePtr pixels = make(e);
    return store(std::move(e), std::move(pixels));
}

namespace {
// --- Zooms: the nearest raster already made ---

std::string familyOf(const std::string& image, bool flipX, bool flipY) {
    return image + "@" + (flipX ? "x" : "") + (flipY ? "y" : "");
}
} // namespace

void ArtCache::noteStep(const std::string& key) {
    // "<image>@<step><flips>", as placeIn names it.
    const std::size_t at = key.rfind('@');
    if (at == std::string::npos) return;
    std::size_t end = at + 1;
    if (end < key.size() && key[end] == '-') ++end;
    while (end < key.size() && std::isdigit(static_cast<unsigned char>(key[end])))
        ++end;
    int step = 0;
    try {
        step = std::stoi(key.substr(at + 1, end - at - 1));
    } catch (const std::exception&) {
        return;
    }
    std::vector<int>& steps = m_steps[key.substr(0, at + 1) + key.substr(end)];
    if (std::ranges::find(steps, step) == steps.end()) steps.push_back(step);
}

ArtCache::Entry* ArtCache::nearest(const std::string& image, bool flipX, bool flipY, int step) {
    auto it = m_steps.find(familyOf(image, flipX, flipY));
    if (it == m_steps.end()) return nullptr;
    const std::string flips = std::string(flipX ? "x" : "") + (flipY ? "y" : "");
    Entry* best = nullptr;
    int bestDistance = 0;
    // Steps the budget has dropped since are forgotten here too.
    std::erase_if(it->second, [&](int s) {
        Entry* e = m_entries.find(image + "@" + std::to_string(s) + flips);
        if (!e || e->art.broken) return true;
        if (!best || std::abs(s - step) < bestDistance) {
            best = e;
            bestDistance = std::abs(s - step);
        }
        return false;
    });
    return best;
}

// --- Storing, uploading and making pixels ---

const Art& ArtCache::store(Entry e, SurfacePtr pixels, bool keepPixels, bool opaqueKnown,
                           bool later) {
    std::string key = e.art.key;
    if (e.kind == Kind::Svg) noteStep(key);
    if (!pixels) {
        e.art.broken = true;
        return m_entries.insert(key, std::move(e), 0).art;
    }
    if (!opaqueKnown) e.art.opaque = isOpaque(pixels.get());
    e.art.width = pixels->w;
    e.art.height = pixels->h;
    e.keepPixels = keepPixels;
    std::size_t bytes = pixelBytes(pixels.get());
    if (later) {
        // Only the pixels for now: making textures is the one part of a scene's
        // start that cannot leave the main thread, so what is not on the
        // screen yet waits until it is.
        e.uploadLater = true;
        e.pixels = std::move(pixels);
        return m_entries.insert(key, std::move(e), bytes).art;
    }
    ++m_textures;
    e.texture = upload(m_renderer, pixels.get());
    e.art.texture = e.texture.get();
    if (keepPixels) { // the texture and its copy in memory
        bytes *= 2;
        e.pixels = std::move(pixels);
    }
    return m_entries.insert(key, std::move(e), bytes).art;
}

void ArtCache::uploadNow(const std::string& key, Entry& e, TexturePtr made) {
    e.uploadLater = false;
    if (made) {
        e.texture = std::move(made);
    } else {
        ++m_textures;
        e.texture = upload(m_renderer, e.pixels.get());
    }
    e.art.texture = e.texture.get();
    // The texture and its copy in memory; the copy goes at the end of the frame
    // unless an effect asked for it (pixels() right after this picture()).
    m_entries.recharge(key, 2 * pixelBytes(e.pixels.get()));
    if (!e.keepPixels) m_dropPixels.push_back(key);
}

void ArtCache::touch(const std::string& image, Vec2 pixels, bool flipX, bool flipY) {
    auto it = m_sources.find(image);
    if (it == m_sources.end() || it->second.broken) return;
    (void)m_entries.find(place(image, it->second, pixels, flipX, flipY).key);
}

SDL_Surface* ArtCache::pixels(const Art& art) {
    Entry* e = m_entries.find(art.key);
    if (!e) return nullptr;
    e->keepPixels = true;
    if (!e->pixels) {
        e->pixels = make(*e);
        // The texture and its copy in memory.
        m_entries.recharge(art.key, 2 * pixelBytes(e->pixels.get()));
    }
    return e->pixels.get();
}

SurfacePtr ArtCache::rasterise(const Entry& e) {
    ++m_rasterisations;
    return rasteriseSvg(m_sources.at(e.image), e);
}

SurfacePtr ArtCache::rasteriseSvg(const Source& src, const Entry& e) {
    SurfacePtr argb = rasteriseSvgText(src.text, e.wantWidth);
    if (argb && (e.flipX || e.flipY)) return mirrored(argb.get(), e.flipX, e.flipY);
    return argb;
}

SurfacePtr ArtCache::make(Entry& e) {
    switch (e.kind) {
    case Kind::Svg:
        return rasterise(e);
    case Kind::Blank: {
        SurfacePtr s = makeSurface(e.wantWidth, e.wantHeight);
        if (s) SDL_FillRect(s.get(), nullptr, 0xffffffffu);
        return s;
    }
    case Kind::Disc: {
        SurfacePtr s = makeSurface(e.wantWidth, e.wantHeight);
        if (!s) return s;
        float r = static_cast<float>(e.wantWidth) / 2;
        for (int y = 0; y < s->h; ++y) {
            Uint32* p = row(s.get(), y);
            for (int x = 0; x < s->w; ++x) {
                float dx = (static_cast<float>(x) + 0.5f - r) / r;
                float dy = (static_cast<float>(y) + 0.5f - r) / r;
                float t = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) / 0.55f, 0.0f, 1.0f);
                float a = t * t * (3 - 2 * t); // soft all the way from the rim inwards
                p[x] = argb(static_cast<Uint8>(std::lround(a * 255)), 255, 255, 255);
            }
        }
        return s;
    }
    case Kind::Broken: {
        // Magenta with dark stripes: impossible to mistake for real art.
        SurfacePtr s = makeSurface(e.wantWidth, e.wantHeight);
        if (!s) return s;
        int band = std::max(4, std::min(s->w, s->h) / 6);
        for (int y = 0; y < s->h; ++y) {
            Uint32* p = row(s.get(), y);
            for (int x = 0; x < s->w; ++x)
                p[x] = ((x + y) / band) % 2 ? 0xff5a005au : 0xffff00ffu;
        }
        return s;
    }
    }
    return nullptr;
}

// --- The end of a frame ---

void ArtCache::endFrame() {
    // The copies go a frame late: freeing them is work the frame that made
    // their textures (a scene's first) need not wait for.
    for (const std::string& key : m_dropPixelsLater)
        if (Entry* e = m_entries.find(key); e && !e->keepPixels && e->pixels) {
            m_entries.recharge(key, pixelBytes(e->pixels.get()));
            e->pixels.reset();
        }
    m_dropPixelsLater = std::exchange(m_dropPixels, {});
    if (++m_frames % 60 == 0) m_entries.dropIdle(kIdleFrames);
    if (m_ownBudget) m_ownBudget->endFrame(false);
}

std::size_t ArtCache::heldBytes() const {
    std::size_t bytes = 0;
    m_entries.forEach(
        [&](const Entry& e) { bytes += pixelBytes(e.texture.get()) + pixelBytes(e.pixels.get()); });
    return bytes;
}

void ArtCache::clear() {
    m_entries.clear();
    m_steps.clear();
}

} // namespace pk
