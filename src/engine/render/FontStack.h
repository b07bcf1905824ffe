#pragma once
// A font and the fonts that stand in for it, letter by letter: a letter the
// first font lacks (Cyrillic, Turkish's ğ in a Latin-only face) comes from the
// first of the others that has it, so one text may mix faces. Measures and
// renders texts; lines split only at '\n', left-aligned.

#include "engine/render/SdlHandles.h"

#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace pk {

/// The stand-in fonts looked for after the main one: Debian's DejaVu Sans,
/// which has Latin, Greek and Cyrillic; those that exist, in order.
std::vector<std::string> fallbackFonts();

class FontStack {
public:
    /// Opens each readable file of `files` (the first is the main face); the
    /// text library must be started. A file that won't open is skipped.
    explicit FontStack(const std::vector<std::string>& files);
    /// The main face opened.
    bool ok() const { return !m_fonts.empty() && m_mainOpened; }

    /// The widest line's width in pixels at `pixelSize` px letters.
    int width(const std::string& utf8, int pixelSize);
    /// The text in `color` (alpha 255); null for an empty text or without fonts.
    SurfacePtr render(const std::string& utf8, int pixelSize, SDL_Color color);
    /// A letter (code point) that no font here has, or 0 when all are covered.
    char32_t missingLetter(const std::string& utf8) const;

private:
    struct Run {
        TTF_Font* font;
        std::string text;
    };
    void setSize(int pixelSize);
    /// Index of the font for `c`: the first that has it, else the main one.
    std::size_t fontFor(char32_t c) const;
    std::vector<std::vector<Run>> runs(const std::string& utf8) const;

    std::vector<FontPtr> m_fonts;
    bool m_mainOpened = false;
    int m_size = 0;
};

/// The code points of `utf8`; a broken sequence gives U+FFFD for its first byte.
std::u32string decodeUtf8(const std::string& utf8);

} // namespace pk
