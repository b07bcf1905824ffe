/*
 * Turns texts into textures once per text, size and colour, and hands the same ones out frame
 * after frame. When no font can be opened m_fonts stays null and text returns null from then on,
 * so the caller goes on without letters. Otherwise text looks in m_entries, renders on a miss and
 * stores the result against a shared budget or the cache's own. The key kept in each Art leads
 * pixels back to its entry, and endFrame lets go of idle texts.
 */
#include "engine/render/TextCache.h"

#include "engine/platform/DataFiles.h"
#include "engine/platform/Log.h"
#include "engine/render/Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace pk {
namespace {

// As for rasters: half a minute of drawn frames, or sooner by the budget.
constexpr std::uint64_t kIdleFrames = 1800;
constexpr const char* kPackedFont = "fonts/ComicNeue-Bold.otf";

bool readable(const std::filesystem::path& p) {
    return dataFileExists(p.string());
}

// Fills `own` while m_entries is being initialised, which works only because m_ownBudget is
// declared before m_entries. That order also destroys the map before the budget it refers to.
CacheBudget& budgetOr(CacheBudget* shared, std::unique_ptr<CacheBudget>& own) {
    if (shared) return *shared;
    own = std::make_unique<CacheBudget>();
    return *own;
}

} // namespace

std::string findFont(const std::string& setting, const std::string& dataDir) {
    // A setting that names no readable file is only warned about; the search then goes on as if
    // none were given.
    if (!setting.empty()) {
        if (readable(setting)) return setting;
        std::filesystem::path inData = std::filesystem::path(dataDir) / setting;
        if (readable(inData)) return inData.string();
        log::warn("font '" + setting + "' not found; using the default rounded font");
    }
    // Bold reads best at a glance for children who are only learning letters.
    static const char* const kCandidates[] = {
        "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
        "/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf",
        "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
        "/usr/share/fonts/truetype/comic-neue/ComicNeue-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    // An app carries its font among its data (android/: the asset step puts it there).
    if (std::filesystem::path packed = std::filesystem::path(dataDir) / kPackedFont;
        readable(packed))
        return packed.string();
    for (const char* c : kCandidates)
        if (readable(c)) return c;
    return {};
}

TextCache::Library::Library() : ok(TTF_Init() == 0) {}
TextCache::Library::~Library() {
    // Only a TTF_Init that succeeded may be paired with TTF_Quit.
    if (ok) TTF_Quit();
}

TextCache::TextCache(SDL_Renderer* renderer, const std::string& fontFile, CacheBudget* budget)
    : m_renderer(renderer), m_entries(budgetOr(budget, m_ownBudget)) {
    if (!m_library.ok) {
        log::error(std::string("cannot start the text library: ") + TTF_GetError());
        return;
    }
    if (fontFile.empty()) {
        log::error("no font found (install fonts-comic-neue or set 'font'); texts are not drawn");
        return;
    }
    // The chosen font leads the list and is skipped among the fallbacks, so it is not listed
    // twice.
    std::vector<std::string> files{fontFile};
    for (std::string& f : fallbackFonts())
        if (f != fontFile) files.push_back(std::move(f));
    m_fonts = std::make_unique<FontStack>(files);
    if (!m_fonts->ok()) {
        log::error("cannot open font " + fontFile + ": " + TTF_GetError() +
                   "; texts are not drawn");
        m_fonts.reset();
    }
}

// Textures go while the renderer still exists, then the fonts; m_library, declared first, is
// destroyed last and calls TTF_Quit after both.
TextCache::~TextCache() {
    m_entries.clear();
    m_fonts.reset();
}

int TextCache::pixelSizeFor(float pixels) {
    // Written as a negation so that NaN, which fails every comparison, lands here with zero and
    // negative sizes. Otherwise 23.6 gives 24, and 1000 gives 400.
    if (!(pixels > 0)) return 4;
    return std::clamp(static_cast<int>(std::lround(pixels)), 4, 400);
}

const Art* TextCache::text(const std::string& text, int pixelSize, SDL_Color color) {
    if (!m_fonts || text.empty()) return nullptr;
    // Clamped before the key is built, so sizes 1 and 4 share one entry.
    int size = pixelSizeFor(static_cast<float>(pixelSize));
    char tag[32];
    // Size 24 in orange (255, 128, 0) gives "24:ff8000" and a separator before the text. Alpha is
    // left out, so fading a text does not render it again.
    std::snprintf(tag, sizeof tag, "%d:%02x%02x%02x\x1f", size, color.r, color.g, color.b);
    std::string key = tag + text;
    // A text that failed to render is stored too, without a texture, so it is not tried again each
    // frame.
    if (Entry* found = m_entries.find(key)) return found->art.texture ? &found->art : nullptr;
    Entry e;
    e.art.key = key;
    // Coloured here rather than tinted when drawn: the software back end
    // copies an untinted texture several times faster.
    SurfacePtr raw = m_fonts->render(text, size, SDL_Color{color.r, color.g, color.b, 255});
    if (raw) {
        e.pixels = converted(raw.get());
        if (e.pixels) {
            e.texture = upload(m_renderer, e.pixels.get());
            e.art.texture = e.texture.get();
            e.art.width = e.pixels->w;
            e.art.height = e.pixels->h;
        }
    }
    // The texture and the copy kept in memory.
    std::size_t bytes = 2 * pixelBytes(e.pixels.get());
    // The raw pointer in `art` stays good after the move: the texture changes owner, not address.
    Entry& stored = m_entries.insert(key, std::move(e), bytes);
    return stored.art.texture ? &stored.art : nullptr;
}

SDL_Surface* TextCache::pixels(const Art& art) {
    // Looked up by key, so a text dropped since then gives null.
    Entry* e = m_entries.find(art.key);
    return e ? e->pixels.get() : nullptr;
}

std::size_t TextCache::heldBytes() const {
    std::size_t bytes = 0;
    m_entries.forEach(
        [&](const Entry& e) { bytes += pixelBytes(e.texture.get()) + pixelBytes(e.pixels.get()); });
    return bytes;
}

void TextCache::endFrame() {
    // The sweep runs on every 60th call, so an idle text can stay up to 59 frames past its limit.
    // Only the cache's own budget is ended here, not a shared one.
    if (++m_frames % 60 == 0) m_entries.dropIdle(kIdleFrames);
    if (m_ownBudget) m_ownBudget->endFrame(false);
}

} // namespace pk
