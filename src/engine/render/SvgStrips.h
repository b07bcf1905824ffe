#pragma once
// A big picture rasterised in horizontal strips on several threads at once:
// the SVG rasteriser goes over every row of the picture for every shape, so a
// 1680 x 960 background is one long job that the other threads cannot help
// with. A strip is the same document with its root's viewBox and height cut
// to the strip's rows, and comes out as those rows of the whole raster.

#include "engine/render/RasterFiles.h"
#include "engine/render/SdlHandles.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

/// The root of an SVG document that can be cut into strips: nothing on it but
/// its namespace, width, height and viewBox, the box the shape of the picture,
/// and no percentage anywhere (those would follow the cut box).
struct SvgFrame {
    double width = 0, height = 0;                  ///< the root's width and height, px
    double boxX = 0, boxY = 0, boxW = 0, boxH = 0; ///< its viewBox
    std::string_view head;                         ///< up to the end of the root's start tag
    std::string_view body;                         ///< everything after it
    /// Where in `head` the values of the root's height and viewBox stand.
    std::size_t heightAt = 0, heightLength = 0, boxAt = 0, boxLength = 0;
};

/// The frame of `svg`, or nullopt when it is not one that strips draw alike.
std::optional<SvgFrame> svgFrame(std::string_view svg);

/// The document of the rows from `top` to `top + height` (in the root's px,
/// from its top edge) of the framed picture, `frame` taken from `svg`.
std::string svgStrip(const SvgFrame& frame, double top, double height);

/// `svg` rasterised `width` px wide (its own shape kept), in kPixelFormat;
/// null when SDL_image cannot (its error then says why).
SurfacePtr rasteriseSvgText(std::string_view svg, int width);

/// How many strips of about kStripPixels a picture `width` x `height` px
/// is cut into for `threads` threads (1: drawn whole).
int stripCount(int width, int height, unsigned threads);
inline constexpr int kStripPixels = 64 * 1024;

/// The size of the whole raster of `frame` `width` px wide, as SDL_image sizes it.
int stripsWidth(const SvgFrame& frame, int width);
int stripsHeight(const SvgFrame& frame, int width);
/// The first row of each of `count` strips of a raster `height` rows tall,
/// then `height`.
std::vector<int> stripRows(int height, int count);
/// Rows `first` to `first + rows` of `frame`'s raster `width` px wide, as
/// SDL_image gives them (32 bits a pixel, not always kPixelFormat): at least
/// `rows` tall (the rest is not its own); null when it cannot be made.
SurfacePtr rasteriseStrip(const SvgFrame& frame, int width, int first, int rows);
/// One picture rasterised in `count` strips by as many threads: the whole
/// raster is made first, and each strip's rows are copied into it by the
/// thread that rasterised them, which also looks whether they are opaque.
class StripRaster {
public:
    StripRaster(const SvgFrame& frame, int width, int count);
    int count() const { return static_cast<int>(m_strips.size()); }
    int rows(int k) const { return m_rows[k + 1] - m_rows[k]; }
    /// Makes strip `k`; different strips may be made on different threads at once.
    void run(int k);
    /// Whether every strip was made (else the picture is to be drawn whole).
    bool made() const;
    bool opaque() const;
    /// The whole raster, once every strip is made.
    SurfacePtr takeWhole() { return std::move(m_whole); }
    /// The strips as rasterised, top to bottom (to keep on disk without a copy;
    /// in SDL_image's format).
    std::vector<RasterRows> takeStrips();

private:
    const SvgFrame& m_frame;
    int m_width;
    std::vector<int> m_rows;
    SurfacePtr m_whole;
    std::vector<SurfacePtr> m_strips;
    std::vector<char> m_made, m_opaque; ///< by strip; each written by its own thread only
};

} // namespace pk
