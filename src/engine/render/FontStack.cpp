/*
 * Turns UTF-8 text into widths and surfaces using an ordered list of fonts, each letter going to
 * the first face that has it. The text is decoded to code points, split into lines and then into
 * runs of one face, and those runs are measured or drawn. The opened fonts share one current size,
 * which measuring and drawing set first, so either call leaves the fonts at its own size. Text
 * that needs a single face takes a shorter path than mixed text.
 */
#include "engine/render/FontStack.h"

#include "engine/platform/DataFiles.h"
#include "engine/render/Pixels.h"

#include <algorithm>
#include <filesystem>

namespace pk {
namespace {

constexpr int kOpenSize = 32;

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool provides(TTF_Font* font, char32_t c) {
    return TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

} // namespace

// Bad input never stops the decoding: each byte that cannot start or complete a letter becomes
// U+FFFD.
std::u32string decodeUtf8(const std::string& utf8) {
    std::u32string out;
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // Keeps only the lead byte's payload bits: 5, 4 or 3 of them for 1, 2 or 3 extra bytes.
        // For D0 96 that is 0x10, and the loop makes it 0x10 << 6 | 0x16 = 0x416.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool broken = false;
        for (int k = 1; k <= extra; ++k) {
            if (i + static_cast<std::size_t>(k) >= n || (s[i + k] & 0xC0) != 0x80) {
                broken = true;
                break;
            }
            c = (c << 6) | (s[i + k] & 0x3F);
        }
        // Steps over the lead byte alone, so a plain letter right after a cut-off sequence is
        // still read.
        if (broken) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::vector<std::string> fallbackFonts() {
    static const char* const kCandidates[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    std::vector<std::string> out;
    for (const char* c : kCandidates) {
        // With the error code, a path that cannot be examined is passed over instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(c, ec)) out.emplace_back(c);
    }
    return out;
}

FontStack::FontStack(const std::vector<std::string>& files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].empty()) continue;
        // Through the data door, as every file the game reads (a phone's fonts are
        // packed with its data).
        FontPtr f(TTF_OpenFontRW(openDataFile(files[i]).release(), 1, kOpenSize));
        if (!f) continue;
        // Tests the place in `files`, not in `m_fonts`: if the first file fails, a later one
        // becomes the front font but this flag stays unset.
        if (i == 0) m_mainOpened = true;
        // A text of several lines is one centred block, as a card's words should be.
        TTF_SetFontWrappedAlign(f.get(), TTF_WRAPPED_ALIGN_CENTER);
        m_fonts.push_back(std::move(f));
    }
    if (!m_fonts.empty()) m_size = kOpenSize;
}

void FontStack::setSize(int pixelSize) {
    // Relies on `m_size` matching what every font is really set to, which is why the constructor
    // records the opening size.
    if (m_size == pixelSize) return;
    for (auto& f : m_fonts)
        TTF_SetFontSize(f.get(), pixelSize);
    m_size = pixelSize;
}

std::size_t FontStack::fontFor(char32_t c) const {
    for (std::size_t i = 0; i < m_fonts.size(); ++i)
        if (provides(m_fonts[i].get(), c)) return i;
    // No face has the letter, so the first one gets it and draws its own missing-glyph mark.
    return 0;
}

char32_t FontStack::missingLetter(const std::string& utf8) const {
    for (char32_t c : decodeUtf8(utf8)) {
        if (c == U'\n') continue;
        bool found = std::any_of(m_fonts.begin(), m_fonts.end(),
                                 [&](const FontPtr& f) { return provides(f.get(), c); });
        if (!found) return c;
    }
    return 0;
}

// Needs at least one font, since `fontFor` answers 0 even for an empty stack; `width` and `render`
// check before calling. Runs borrow their font pointers from the stack.
std::vector<std::vector<FontStack::Run>> FontStack::runs(const std::string& utf8) const {
    std::vector<std::vector<Run>> lines(1);
    // One past the last font means no face is running yet, so a line's first letter always goes
    // through `fontFor`.
    std::size_t current = m_fonts.size();
    for (char32_t c : decodeUtf8(utf8)) {
        if (c == U'\n') {
            lines.emplace_back();
            current = m_fonts.size();
            continue;
        }
        // Spaces, digits and punctuation belong to whatever face is running, so a
        // Cyrillic word's comma matches its letters.
        const bool shared = c < 0x80 && !((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'));
        // If the main face lacks Cyrillic, "Да, ok" gives two runs: "Да, " in the fallback, then
        // "ok" in the main face.
        std::size_t f = (shared && current < m_fonts.size() && provides(m_fonts[current].get(), c))
                            ? current
                            : fontFor(c);
        if (f != current || lines.back().empty()) {
            lines.back().push_back({m_fonts[f].get(), {}});
            current = f;
        }
        appendUtf8(lines.back().back().text, c);
    }
    return lines;
}

int FontStack::width(const std::string& utf8, int pixelSize) {
    if (m_fonts.empty()) return 0;
    setSize(pixelSize);
    int widest = 0;
    for (const auto& line : runs(utf8)) {
        int w = 0;
        for (const Run& r : line) {
            int rw = 0, rh = 0;
            if (TTF_SizeUTF8(r.font, r.text.c_str(), &rw, &rh) == 0) w += rw;
        }
        widest = std::max(widest, w);
    }
    return widest;
}

SurfacePtr FontStack::render(const std::string& utf8, int pixelSize, SDL_Color color) {
    if (m_fonts.empty() || utf8.empty()) return nullptr;
    setSize(pixelSize);
    TTF_Font* main = m_fonts.front().get();
    auto lines = runs(utf8);
    // Lines without runs pass too. The wrap length of 0 below breaks lines only at newlines.
    const bool oneFace = std::all_of(lines.begin(), lines.end(), [&](const auto& line) {
        return std::all_of(line.begin(), line.end(), [&](const Run& r) { return r.font == main; });
    });
    // Texts the main face covers are drawn exactly as it draws them.
    if (oneFace) return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(main, utf8.c_str(), color, 0));

    const int ascent = TTF_FontAscent(main);
    const int lineSkip = TTF_FontLineSkip(main);
    int width = 1;
    int height = 0;
    for (const auto& line : lines) {
        int w = 0, tallest = TTF_FontHeight(main);
        for (const Run& r : line) {
            int rw = 0, rh = 0;
            if (TTF_SizeUTF8(r.font, r.text.c_str(), &rw, &rh) == 0) w += rw;
            // Runs hang from the main face's baseline: with main ascent 30, a run of ascent 28 and
            // height 36 starts 2 down and reaches 38.
            tallest = std::max(tallest, ascent - TTF_FontAscent(r.font) + rh);
        }
        width = std::max(width, w);
        // The subtraction gives the line's index, so `line` must stay a reference into `lines`.
        height = std::max(height, static_cast<int>(&line - lines.data()) * lineSkip + tallest);
    }
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, std::max(height, 1), 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    // Clear pixels still carry the text's colour, so smoothing at letter edges does not pull in
    // black.
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, color.r, color.g, color.b, 0));
    int y = 0;
    for (const auto& line : lines) {
        int lineWidth = 0;
        for (const Run& r : line) {
            int rw = 0, rh = 0;
            if (TTF_SizeUTF8(r.font, r.text.c_str(), &rw, &rh) == 0) lineWidth += rw;
        }
        // Centres each line as the wrapped path does: a 150 wide line in a 200 wide surface starts
        // at 25.
        int x = (width - lineWidth) / 2;
        for (const Run& r : line) {
            SurfacePtr piece(TTF_RenderUTF8_Blended(r.font, r.text.c_str(), color));
            if (!piece) continue;
            // Pieces sit side by side on one baseline; none overlaps the next.
            SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
            SDL_Rect at{x, y + ascent - TTF_FontAscent(r.font), piece->w, piece->h};
            SDL_BlitSurface(piece.get(), nullptr, out.get(), &at);
            x += piece->w;
        }
        y += lineSkip;
    }
    return out;
}

} // namespace pk
