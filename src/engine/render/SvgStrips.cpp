/*
 * Rasterises an SVG picture either whole or as horizontal strips whose rows are put together in
 * one surface. svgFrame reads the root tag and refuses a document it cannot cut; svgStrip then
 * rewrites only the height and viewBox in that tag, and SDL_image draws the result as a picture of
 * its own. StripRaster fixes the row boundaries up front, so runs of different strips share no
 * rows and no flags. A frame holds views into the SVG text, so both must outlive the work done
 * with them.
 */
#include "engine/render/SvgStrips.h"

#include "engine/base/FloatChars.h"
#include "engine/base/XmlSpace.h"
#include "engine/render/Pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace pk {
namespace {

// A plain number, all of `s` (a length may end in "px").
std::optional<double> plainNumber(std::string_view s, bool pxAllowed) {
    // Outer space goes before the unit is looked for, so " 1680px " gives 1680. "10em" and "50 px"
    // fail, because the number must end exactly where the text does.
    s = trimmedXml(s);
    if (pxAllowed && s.ends_with("px")) s.remove_suffix(2);
    double v = 0;
    auto [end, ec] = fromChars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::array<double, 4>> viewBox(std::string_view s) {
    std::array<double, 4> v{};
    for (double& x : v) {
        // Commas and spaces separate alike: "0,0 1680 960" gives 0, 0, 1680 and 960.
        while (!s.empty() && (isXmlSpace(s.front()) || s.front() == ','))
            s.remove_prefix(1);
        std::size_t n = 0;
        while (n < s.size() && !isXmlSpace(s[n]) && s[n] != ',')
            ++n;
        auto number = plainNumber(s.substr(0, n), false);
        if (!number) return std::nullopt;
        x = *number;
        s.remove_prefix(n);
    }
    // Only space may follow the fourth number; a fifth one or a trailing comma refuses the box.
    if (!trimmedXml(s).empty()) return std::nullopt;
    return v;
}

// What may stand before the root: space and an XML declaration.
std::optional<std::size_t> rootAt(std::string_view svg) {
    std::size_t i = 0;
    while (i < svg.size() && isXmlSpace(svg[i]))
        ++i;
    if (svg.substr(i).starts_with("<?xml")) {
        std::size_t end = svg.find("?>", i);
        if (end == std::string_view::npos) return std::nullopt;
        i = end + 2;
        while (i < svg.size() && isXmlSpace(svg[i]))
            ++i;
    }
    // A comment or doctype before the root is refused here, and so is a bare "<svg>": a space must
    // follow the name, which also keeps out longer names that begin the same way.
    if (!svg.substr(i).starts_with("<svg") || i + 4 >= svg.size() || !isXmlSpace(svg[i + 4]))
        return std::nullopt;
    return i;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

} // namespace

std::optional<SvgFrame> svgFrame(std::string_view svg) {
    // The raw text is searched, so a '%' in a comment or a label refuses the picture too.
    if (svg.find('%') != std::string_view::npos) return std::nullopt;
    std::optional<std::size_t> at = rootAt(svg);
    if (!at) return std::nullopt;
    SvgFrame f;
    std::size_t i = *at + 4;
    bool sized = false, boxed = false, tall = false;
    while (true) {
        while (i < svg.size() && isXmlSpace(svg[i]))
            ++i;
        if (i >= svg.size()) return std::nullopt;
        if (svg[i] == '>') break;
        std::size_t keyStart = i;
        while (i < svg.size() && svg[i] != '=' && !isXmlSpace(svg[i]) && svg[i] != '>')
            ++i;
        std::string_view key = svg.substr(keyStart, i - keyStart);
        // The '=' must touch the name and the quote must touch the '='. A self-closing root is
        // refused here as well: its '/' is read as a name with no '=' after it.
        if (i >= svg.size() || svg[i] != '=' || i + 1 >= svg.size()) return std::nullopt;
        char quote = svg[i + 1];
        if (quote != '"' && quote != '\'') return std::nullopt;
        std::size_t close = svg.find(quote, i + 2);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view value = svg.substr(i + 2, close - i - 2);
        i = close + 1;
        if (key == "width") {
            auto v = plainNumber(value, true);
            if (!v) return std::nullopt;
            f.width = *v;
            sized = true;
        } else if (key == "height") {
            auto v = plainNumber(value, true);
            if (!v) return std::nullopt;
            f.height = *v;
            // Counted from the start of `svg`, where `head` starts too, so svgStrip can use the
            // offset on `head` unchanged.
            f.heightAt = value.data() - svg.data();
            f.heightLength = value.size();
            tall = true;
        } else if (key == "viewBox") {
            auto v = viewBox(value);
            if (!v) return std::nullopt;
            f.boxX = (*v)[0];
            f.boxY = (*v)[1];
            f.boxW = (*v)[2];
            f.boxH = (*v)[3];
            f.boxAt = value.data() - svg.data();
            f.boxLength = value.size();
            boxed = true;
        } else if (key != "xmlns" && !key.starts_with("xmlns:") && key != "version") {
            // Anything else on the root (its own fill, a preserveAspectRatio)
            // could draw a cut box otherwise: such a picture is drawn whole.
            return std::nullopt;
        }
    }
    // Sizes above 0 are needed for the divisions below, in svgStrip and in stripsWidth.
    if (!sized || !tall || !boxed || f.width <= 0 || f.height <= 0 || f.boxW <= 0 || f.boxH <= 0)
        return std::nullopt;
    // The box stretched to the picture's size keeps its shape: a strip's box
    // then maps onto the strip's rows exactly.
    if (std::abs(f.width / f.height - f.boxW / f.boxH) > 1e-6 * (f.width / f.height))
        return std::nullopt;
    f.head = svg.substr(0, i + 1);
    f.body = svg.substr(i + 1);
    return f;
}

std::string svgStrip(const SvgFrame& frame, double top, double height) {
    // For a 1680 x 960 picture with viewBox "0 0 840 480" this is 0.5, so the strip at top 240,
    // height 120 gets the box "0 120 840 60".
    double perPixel = frame.boxH / frame.height;
    std::string box = number(frame.boxX) + " " + number(frame.boxY + top * perPixel) + " " +
                      number(frame.boxW) + " " + number(height * perPixel);
    // The root as it stands, but for its height and its viewBox.
    struct Cut {
        std::size_t at, length;
        std::string with;
    };
    Cut cuts[2] = {{frame.heightAt, frame.heightLength, number(height)},
                   {frame.boxAt, frame.boxLength, box}};
    // The copy below only moves forward through the tag, and viewBox may stand before height.
    if (cuts[1].at < cuts[0].at) std::swap(cuts[0], cuts[1]);
    std::string s;
    s.reserve(frame.head.size() + frame.body.size() + 32);
    std::size_t from = 0;
    for (const Cut& c : cuts) {
        s.append(frame.head.substr(from, c.at - from));
        s += c.with;
        from = c.at + c.length;
    }
    s.append(frame.head.substr(from));
    s.append(frame.body);
    return s;
}

namespace {
// As SDL_image gives it (not in kPixelFormat).
SurfacePtr rasteriseAsGiven(std::string_view svg, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    // Height 0: SDL_image keeps the picture's own shape.
    SurfacePtr raw(IMG_LoadSizedSVG_RW(rw, width, 0));
    // The loader leaves the stream open, and the surface has its own pixels, so the stream is
    // closed here whether or not loading worked.
    SDL_RWclose(rw);
    if (!raw || raw->w <= 0 || raw->h <= 0 || raw->format->BytesPerPixel != 4) {
        // A failed load keeps SDL_image's own error; this one is for a surface that came but
        // cannot be used.
        if (raw) IMG_SetError("the picture has no size");
        return nullptr;
    }
    return raw;
}
} // namespace

SurfacePtr rasteriseSvgText(std::string_view svg, int width) {
    SurfacePtr raw = rasteriseAsGiven(svg, width);
    return raw ? converted(raw.get()) : nullptr;
}

int stripCount(int width, int height, unsigned threads) {
    if (threads < 2 || width <= 0 || height <= 0) return 1;
    auto pixels = static_cast<long long>(width) * height;
    // 1680 x 960 has pixels for 24 strips, which 8 threads bring down to 8. A 200 x 200 picture
    // gives 0, raised to 1 below. The last term keeps strips at least 16 rows tall.
    auto n = std::min<long long>({pixels / kStripPixels, threads, height / 16});
    return static_cast<int>(std::max(1LL, n));
}

// In floats, as SDL_image sizes its surface: scaled to the width asked for,
// both sides rounded up.
int stripsWidth(const SvgFrame& frame, int width) {
    float scale = static_cast<float>(width) / static_cast<float>(frame.width);
    return static_cast<int>(std::ceil(static_cast<float>(frame.width) * scale));
}

int stripsHeight(const SvgFrame& frame, int width) {
    // A 300 x 200 picture asked for 100 wide gives 66.67, so 67 rows. In doubles a product close
    // to a whole number could round up differently and be a row off from SDL_image's.
    float scale = static_cast<float>(width) / static_cast<float>(frame.width);
    return static_cast<int>(std::ceil(static_cast<float>(frame.height) * scale));
}

std::vector<int> stripRows(int height, int count) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(std::max(0, count)) + 1);
    // Height 100 in 3 strips gives 0, 33, 66 and then 100. Each strip ends where the next begins,
    // so no row is missed or made twice; long long keeps the product from overflowing.
    for (int k = 0; k < count; ++k)
        rows.push_back(static_cast<int>(static_cast<long long>(height) * k / count));
    rows.push_back(height);
    return rows;
}

SurfacePtr rasteriseStrip(const SvgFrame& frame, int width, int first, int rows) {
    // A 1680 px wide root drawn 840 wide gives 2, so 50 rows from row 100 become top 200 and
    // height 102: 51 rows, of which the caller uses 50.
    double perRow = frame.width / width; // the root's px in a raster row
    // A row more than needed: the strip's own rounding must not cut its last one.
    std::string text = svgStrip(frame, first * perRow, (rows + 1) * perRow);
    SurfacePtr s = rasteriseAsGiven(text, width);
    if (!s || s->h < rows) return nullptr;
    return s;
}

// Members are initialised in the order they are declared: m_rows must come before m_whole, which
// takes its height from the last entry, and m_strips before the flags sized by it. Only a
// reference to `frame` is kept, so the caller's frame must outlive this object.
StripRaster::StripRaster(const SvgFrame& frame, int width, int count)
    : m_frame(frame), m_width(width),
      m_rows(stripRows(stripsHeight(frame, width), std::max(1, count))),
      // Only its pages the strips' threads write to are ever touched.
      m_whole(makeSurface(stripsWidth(frame, width), m_rows.back())),
      m_strips(static_cast<std::size_t>(std::max(1, count))), m_made(m_strips.size(), 0),
      m_opaque(m_strips.size(), 0) {}

// Every early return leaves the strip's m_made at 0, which is how made() learns of the failure. A
// negative `k` turns into a huge index and is turned away with the others out of range.
void StripRaster::run(int k) {
    auto at = static_cast<std::size_t>(k);
    if (!m_whole || at >= m_strips.size()) return;
    SurfacePtr s = rasteriseStrip(m_frame, m_width, m_rows[at], rows(k));
    // A wider strip would write past its rows, a narrower one would leave columns unfilled.
    if (!s || s->w != m_whole->w) return;
    // Straight into the whole raster's rows in its format: no copy of the strip between.
    Uint32* to = row(m_whole.get(), m_rows[at]);
    // Just the strip's own rows are converted: the spare one would land on the next strip's first
    // row, which another thread may be writing, or past the end of the raster.
    if (SDL_ConvertPixels(s->w, rows(k), s->format->format, s->pixels, s->pitch, kPixelFormat, to,
                          m_whole->pitch) != 0)
        return;
    bool opaque = true;
    for (int y = 0; y < rows(k) && opaque; ++y) {
        const Uint32* line = row(m_whole.get(), m_rows[at] + y);
        for (int x = 0; x < s->w && opaque; ++x)
            opaque = alphaOf(line[x]) == 255;
    }
    // The flags are chars because vector<bool> packs neighbours into one byte, and threads writing
    // different strips would then race.
    m_opaque[at] = opaque ? 1 : 0;
    m_made[at] = 1;
    m_strips[at] = std::move(s);
}

// The flags are read without a lock, so call this once all the run calls have finished and their
// threads are joined or otherwise synchronised.
bool StripRaster::made() const {
    return m_whole && std::ranges::all_of(m_made, [](char c) { return c != 0; });
}

// A strip that was not made still has 0 here, so it counts as not opaque.
bool StripRaster::opaque() const {
    return std::ranges::all_of(m_opaque, [](char c) { return c != 0; });
}

// Each surface may be taller than its strip, so the row count that is really its own goes with it.
// The surfaces are moved out: a second call has none to give.
std::vector<RasterRows> StripRaster::takeStrips() {
    std::vector<RasterRows> parts;
    for (std::size_t k = 0; k < m_strips.size(); ++k)
        parts.push_back({std::move(m_strips[k]), rows(static_cast<int>(k))});
    return parts;
}

} // namespace pk
