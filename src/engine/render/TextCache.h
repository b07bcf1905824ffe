#pragma once
// Text ready to draw: the rounded font found once (the `font` setting, else
// Comic Neue, else DejaVu Sans), with DejaVu Sans for the letters it lacks, each
// text rendered at the pixel size it is drawn at, in its colour, cached per
// (text, size, colour).
// Not layout: a text is one block, lines split only at '\n'.

#include "engine/render/ArtCache.h"
#include "engine/render/BudgetedMap.h"
#include "engine/render/FontStack.h"
#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace pk {

/// The font file to draw with: `setting` when it names a readable file (as it is,
/// or relative to `dataDir`), else the first of the usual Comic Neue and DejaVu
/// Sans places that exists; empty when there is none.
std::string findFont(const std::string& setting, const std::string& dataDir);

class TextCache {
public:
    /// `renderer` must outlive the cache. An empty `fontFile` (or one that won't
    /// open) logs one error and draws no text. Texts count against `budget`
    /// (shared with the other caches), or against one of its own.
    TextCache(SDL_Renderer* renderer, const std::string& fontFile, CacheBudget* budget = nullptr);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// `text` in `color` (alpha ignored: it is the drawing's), `pixelSize` px
    /// high letters (the font's em); null for empty text or without a font.
    /// Valid until the next endFrame or clear.
    const Art* text(const std::string& text, int pixelSize, SDL_Color color);
    /// The pixels of a text made by this cache (kPixelFormat); null if unknown.
    SDL_Surface* pixels(const Art& art);
    /// The same size as text() would draw it at, without rendering it.
    static int pixelSizeFor(float pixels);
    bool hasFont() const { return m_fonts && m_fonts->ok(); }
    /// The bytes its textures and kept pixels take, as SDL holds them (tests).
    std::size_t heldBytes() const;

    void endFrame();
    void clear() { m_entries.clear(); }

private:
    struct Library {
        Library();
        ~Library();
        bool ok = false;
    };
    struct Entry {
        Art art;
        TexturePtr texture;
        SurfacePtr pixels; // kept: texts are small, and turning one needs them
    };

    Library m_library; // first in, last out: fonts close before TTF_Quit
    SDL_Renderer* m_renderer;
    std::unique_ptr<FontStack> m_fonts;
    std::unique_ptr<CacheBudget> m_ownBudget; // when none is shared
    BudgetedMap<Entry> m_entries;
    int m_frames = 0;
};

} // namespace pk
