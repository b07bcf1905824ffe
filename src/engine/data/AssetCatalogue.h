#pragma once
// What the scene loader needs to know about the art in the data folder: whether
// a picture exists, and how big an SVG says it is (100 px = 1 world unit).
// Not a texture cache: rasterising is the renderer's business.

#include "engine/base/Math.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pk {

/// The pixel size an SVG document declares on its root element: width and height
/// (px or unitless; pt, pc, mm, cm and in converted at 96 px per inch), else the
/// viewBox (scaled to keep its shape when only one of width/height is usable).
/// Null when it states neither or the text has no <svg> element.
std::optional<Vec2> svgPixelSize(std::string_view svgText);

class AssetCatalogue {
public:
    static constexpr float kPixelsPerUnit = 100;

    /// `dataDir` is the folder pictures are named relative to ("art/pizza.svg").
    explicit AssetCatalogue(std::string dataDir);

    /// The file a picture name refers to.
    std::string fullPath(const std::string& image) const;
    bool exists(const std::string& image) const;
    /// The picture's size in world units; null when the file can't be read or
    /// does not say its size. Read once per picture.
    std::optional<Vec2> worldSize(const std::string& image);
    /// worldSize read from the file every time, nothing kept.
    std::optional<Vec2> readWorldSize(const std::string& image) const;

private:
    std::string m_dataDir;
    std::map<std::string, std::optional<Vec2>, std::less<>> m_sizes;
};

} // namespace pk
