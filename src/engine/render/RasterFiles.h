#pragma once
// Rasters of the first frame kept on disk between runs, so a start does not
// rasterise the same pictures at the same size again: read back, a 1280 x 720
// background costs a millisecond instead of tens. A file is named by what the
// raster depends on (the SVG's text, its width, mirroring, SDL_image's version)
// and checked on reading; the folder stays within a budget, oldest files going
// first. Only a shortcut: any failure means the picture is rasterised as ever.

#include "engine/render/SdlHandles.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

/// Rows of a raster: the first `rows` rows of `pixels` (32 bits a pixel,
/// converted to kPixelFormat as they are written).
struct RasterRows {
    SurfacePtr pixels;
    int rows = 0;
};

class RasterFiles {
public:
    static constexpr std::size_t kDefaultBytes = std::size_t{32} << 20;

    /// How save() writes: at once, or into memory until writeQueued().
    enum class Writes { Now, Queued };

    /// `dir` is made when first written to.
    explicit RasterFiles(std::string dir, std::size_t budgetBytes = kDefaultBytes,
                         Writes writes = Writes::Now);
    /// Writes what is still queued: the next start then finds it.
    ~RasterFiles();
    RasterFiles(const RasterFiles&) = delete;
    RasterFiles& operator=(const RasterFiles&) = delete;

    /// The raster kept for `svg` rasterised `width` pixels wide and mirrored as
    /// asked (kPixelFormat); null when there is none or it does not check out.
    SurfacePtr load(std::string_view svg, int width, bool flipX, bool flipY) const;
    /// Keeps `pixels` (kPixelFormat) for next time (Queued: a copy, written by
    /// writeQueued). Safe to call from several threads for different pictures.
    void save(std::string_view svg, int width, bool flipX, bool flipY,
              const SDL_Surface& pixels) const;
    /// The same for a raster in parts, top to bottom, all as wide: they are
    /// taken, so nothing is copied.
    void save(std::string_view svg, int width, bool flipX, bool flipY,
              std::vector<RasterRows> parts) const;
    /// Writes the queued rasters (a start's first frame is shown before its
    /// files are written), then trims the folder.
    void writeQueued();
    /// Drops the oldest files until the folder is within its budget.
    void trim() const;

    const std::string& dir() const { return m_dir; }

private:
    std::string fileOf(std::string_view svg, int width, bool flipX, bool flipY) const;
    void write(std::string_view svg, int width, bool flipX, bool flipY,
               const std::vector<const SDL_Surface*>& parts, const std::vector<int>& rows) const;

    struct Queued {
        std::string svg;
        int width = 0;
        bool flipX = false, flipY = false;
        std::vector<RasterRows> parts;
    };

    std::string m_dir;
    std::size_t m_budget;
    Writes m_writes;
    mutable std::mutex m_queueLock;
    mutable std::vector<Queued> m_queue;
};

} // namespace pk
