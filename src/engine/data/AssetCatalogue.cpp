/*
 * Finds how large an SVG picture is in world units by reading its root tag, without drawing or
 * fully parsing it. worldSize answers from its cache or calls readWorldSize, which loads the text,
 * has svgPixelSize work out pixels and divides by kPixelsPerUnit. The size comes from width and
 * height where they are usable, with the viewBox filling in what they lack. An empty result means
 * no size could be found, and it is cached like any other, so a picture that failed once is not
 * read again.
 */
#include "engine/data/AssetCatalogue.h"

#include "engine/base/FloatChars.h"
#include "engine/base/XmlSpace.h"
#include "engine/platform/DataFiles.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pk {
namespace {

// Reads a number at the front of `s`, moving past it.
std::optional<float> number(std::string_view& s) {
    // fromChars takes no leading space, so callers trim first; what follows the number stays in
    // `s` for them to judge.
    float v = 0;
    auto [end, ec] = fromChars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc()) return std::nullopt;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return v;
}

// A width or height in pixels; relative units (%, em) say nothing about the size.
std::optional<float> length(std::string_view s) {
    s = trimmedXml(s);
    auto v = number(s);
    if (!v || *v <= 0) return std::nullopt;
    static constexpr std::pair<std::string_view, float> kUnits[] = {
        {"", 1},    {"px", 1},          {"pt", 96.0f / 72},
        {"pc", 16}, {"mm", 96 / 25.4f}, {"cm", 96 / 2.54f},
        {"in", 96},
    };
    s = trimmedXml(s);
    // The unit must match whole and in lower case: "72pt" gives 96 pixels, "2 in" gives 192, and
    // "50%" matches nothing.
    for (auto [unit, px] : kUnits)
        if (s == unit) return *v * px;
    return std::nullopt;
}

// Takes the last two of four numbers, so "0 0 200 100" gives 200 by 100. The first two, the
// origin, are read only to get past them. Both sides must be positive, which lets svgPixelSize
// divide by either.
std::optional<Vec2> viewBoxSize(std::string_view s) {
    float v[4];
    for (float& x : v) {
        while (!s.empty() && (isXmlSpace(s.front()) || s.front() == ','))
            s.remove_prefix(1);
        auto n = number(s);
        if (!n) return std::nullopt;
        x = *n;
    }
    if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return Vec2{v[2], v[3]};
}

// The attributes of the document's root element, when that element is <svg>.
std::optional<std::map<std::string, std::string, std::less<>>>
rootSvgAttributes(std::string_view text) {
    // The cursor shared by the whole scan. When an end mark is missing, skipPast puts it at the
    // end of the text, where the next search for '<' fails and the scan gives up.
    std::size_t i = 0;
    auto skipPast = [&](std::string_view end) {
        std::size_t at = text.find(end, i);
        i = at == std::string_view::npos ? text.size() : at + end.size();
    };
    while (true) {
        i = text.find('<', i);
        if (i == std::string_view::npos) return std::nullopt;
        std::string_view rest = text.substr(i);
        if (rest.starts_with("<?")) {
            skipPast("?>");
        } else if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else if (rest.starts_with("<!")) {
            // A doctype; an internal subset in brackets may hold '>' of its own.
            std::size_t bracket = text.find('[', i), close = text.find('>', i);
            // A missing bracket is npos, the largest value, so this holds only when a '[' comes
            // before the first '>'.
            if (bracket < close) {
                i = bracket;
                skipPast("]");
            }
            skipPast(">");
        } else {
            break;
        }
    }
    ++i;
    std::size_t nameEnd = i;
    while (nameEnd < text.size() && !isXmlSpace(text[nameEnd]) && text[nameEnd] != '>' &&
           text[nameEnd] != '/')
        ++nameEnd;
    std::string_view name = text.substr(i, nameEnd - i);
    // A prefixed root such as "x:svg" counts too; the prefix's namespace is not looked up.
    if (name != "svg" && !name.ends_with(":svg")) return std::nullopt;

    std::map<std::string, std::string, std::less<>> attrs;
    i = nameEnd;
    while (true) {
        while (i < text.size() && isXmlSpace(text[i]))
            ++i;
        if (i >= text.size() || text[i] == '>' || text[i] == '/') return attrs;
        std::size_t start = i;
        while (i < text.size() && !isXmlSpace(text[i]) && text[i] != '=' && text[i] != '>')
            ++i;
        std::string key(text.substr(start, i - start));
        while (i < text.size() && isXmlSpace(text[i]))
            ++i;
        if (i >= text.size() || text[i] != '=') return attrs; // malformed: keep what we have
        ++i;
        while (i < text.size() && isXmlSpace(text[i]))
            ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return attrs;
        char quote = text[i++];
        // The value runs to the same kind of quote that opened it, so it may hold '>' or the other
        // quote. Entities in it stay as written.
        std::size_t close = text.find(quote, i);
        if (close == std::string_view::npos) return attrs;
        // emplace keeps the first value when an attribute is repeated.
        attrs.emplace(std::move(key), std::string(text.substr(i, close - i)));
        i = close + 1;
    }
}

} // namespace

std::optional<Vec2> svgPixelSize(std::string_view svgText) {
    auto attrs = rootSvgAttributes(svgText);
    if (!attrs) return std::nullopt;
    // The views it returns point into attrs, which outlives their use here.
    auto get = [&](std::string_view k) -> std::optional<std::string_view> {
        auto it = attrs->find(k);
        if (it == attrs->end()) return std::nullopt;
        return std::string_view(it->second);
    };
    std::optional<float> w, h;
    if (auto v = get("width")) w = length(*v);
    if (auto v = get("height")) h = length(*v);
    if (w && h) return Vec2{*w, *h};
    std::optional<Vec2> box;
    if (auto v = get("viewBox")) box = viewBoxSize(*v);
    if (!box) return std::nullopt;
    // The missing side follows the viewBox's shape: width 100 with a 200 by 50 box gives a height
    // of 100 x 50 / 200 = 25.
    if (w) return Vec2{*w, *w * box->y / box->x};
    if (h) return Vec2{*h * box->x / box->y, *h};
    // With neither side usable, the viewBox's own units count as pixels.
    return box;
}

AssetCatalogue::AssetCatalogue(std::string dataDir) : m_dataDir(std::move(dataDir)) {}

std::string AssetCatalogue::fullPath(const std::string& image) const {
    return (std::filesystem::path(m_dataDir) / image).string();
}

bool AssetCatalogue::exists(const std::string& image) const {
    return dataFileExists(fullPath(image));
}

std::optional<Vec2> AssetCatalogue::worldSize(const std::string& image) {
    // A hit may hold an empty size, which is returned as it is.
    if (auto it = m_sizes.find(image); it != m_sizes.end()) return it->second;
    std::optional<Vec2> size = readWorldSize(image);
    m_sizes.emplace(image, size);
    return size;
}

std::optional<Vec2> AssetCatalogue::readWorldSize(const std::string& image) const {
    std::optional<std::string> text = readDataFile(fullPath(image));
    if (!text) return std::nullopt;
    auto px = svgPixelSize(*text);
    if (!px) return std::nullopt;
    return Vec2{px->x / kPixelsPerUnit, px->y / kPixelsPerUnit};
}

} // namespace pk
