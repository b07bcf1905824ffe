#pragma once
// Rasters of the first frame kept on disk between runs, so a start does not
// rasterise the same pictures at the same size again: read back, a 1280 x 720
// background costs a millisecond instead of tens. A file is named by what the
// raster depends on (the SVG's text, its width, mirroring, SDL_image's version)
// and checked on reading; the folder stays within a budget, oldest files going
// first. Only a shortcut: any failure means the picture is rasterised as ever.

#include "engine/render/SdlHandles.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace pk {

class RasterFiles {
public:
    static constexpr std::size_t kDefaultBytes = std::size_t{32} << 20;

    /// `dir` is made when first written to.
    explicit RasterFiles(std::string dir, std::size_t budgetBytes = kDefaultBytes);

    /// The raster kept for `svg` rasterised `width` pixels wide and mirrored as
    /// asked (kPixelFormat); null when there is none or it does not check out.
    SurfacePtr load(std::string_view svg, int width, bool flipX, bool flipY) const;
    /// Keeps `pixels` (kPixelFormat) for next time. Safe to call from several
    /// threads for different pictures.
    void save(std::string_view svg, int width, bool flipX, bool flipY,
              const SDL_Surface& pixels) const;
    /// Drops the oldest files until the folder is within its budget.
    void trim() const;

    const std::string& dir() const { return m_dir; }

private:
    std::string fileOf(std::string_view svg, int width, bool flipX, bool flipY) const;

    std::string m_dir;
    std::size_t m_budget;
};

} // namespace pk
