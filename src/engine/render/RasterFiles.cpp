/*
 * Keeps each raster as a raw header followed by its pixel rows, in a file named by a hash of that
 * header's key fields. load and save both build the header through expected and the name through
 * fileOf, so the same picture, width and flips lead both to the same file. load compares the
 * stored key again before it takes any pixels, and refreshes the file's time, which is the order
 * trim deletes in. Errors end in a null surface or a silent return, with nothing reported to the
 * caller.
 */
#include "engine/render/RasterFiles.h"

#include "engine/render/Pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace pk {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic{'P', 'K', 'R', 'A', 'S', 'T', 'R', '1'};

// Written and hashed as raw bytes, so the layout is the file format: 8 + 8 + 6 x 4 = 40 bytes with
// no padding. A new field that brought padding in would put unset bytes into the hash and make
// file names unstable.
struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint64_t textHash = 0;
    std::uint32_t textBytes = 0;
    std::uint32_t wantWidth = 0;
    std::uint32_t width = 0, height = 0;
    std::uint32_t flips = 0;
    std::uint32_t imageVersion = 0;
};

// 64-bit FNV-1a. The unsigned char matters: a signed one would extend its sign over the upper bits
// for bytes from 128 up.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t h = 14695981039346656037ull) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// What the rasterising depends on besides the text: a new SDL_image may draw
// the same picture otherwise.
Header expected(std::string_view svg, int width, bool flipX, bool flipY) {
    Header h;
    h.textHash = fnv1a(svg);
    h.textBytes = static_cast<std::uint32_t>(svg.size());
    h.wantWidth = static_cast<std::uint32_t>(width);
    // One bit for each direction: flipX alone gives 1, flipY alone 2, both 3.
    h.flips = (flipX ? 1u : 0u) | (flipY ? 2u : 0u);
    // Linked in: the version built against is the one that runs.
    h.imageVersion = static_cast<std::uint32_t>(
        SDL_VERSIONNUM(SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION, SDL_IMAGE_PATCHLEVEL));
    return h;
}

// Leaves out width and height, which expected keeps at 0 because only the finished raster tells
// them.
bool sameKey(const Header& a, const Header& b) {
    return a.magic == b.magic && a.textHash == b.textHash && a.textBytes == b.textBytes &&
           a.wantWidth == b.wantWidth && a.flips == b.flips && a.imageVersion == b.imageVersion;
}

} // namespace

RasterFiles::RasterFiles(std::string dir, std::size_t budgetBytes)
    : m_dir(std::move(dir)), m_budget(budgetBytes) {}

std::string RasterFiles::fileOf(std::string_view svg, int width, bool flipX, bool flipY) const {
    Header h = expected(svg, width, flipX, flipY);
    // Hashed while width and height are still 0, so load can find the name before it knows the
    // raster's size.
    std::uint64_t key = fnv1a(std::string_view(reinterpret_cast<const char*>(&h), sizeof h));
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.argb", static_cast<unsigned long long>(key));
    return (fs::path(m_dir) / name).string();
}

SurfacePtr RasterFiles::load(std::string_view svg, int width, bool flipX, bool flipY) const {
    std::ifstream in(fileOf(svg, width, flipX, flipY), std::ios::binary);
    if (!in) return nullptr;
    Header h;
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return nullptr;
    // The size is checked before it decides an allocation: a damaged header could otherwise ask
    // for far more than 16384 x 16384 pixels.
    if (!sameKey(h, expected(svg, width, flipX, flipY)) || h.width == 0 || h.height == 0 ||
        h.width > 16384 || h.height > 16384)
        return nullptr;
    SurfacePtr s = makeSurface(static_cast<int>(h.width), static_cast<int>(h.height));
    if (!s) return nullptr;
    // Rows lie in the file without gaps, 4 bytes a pixel, while a surface's pitch may be wider;
    // hence one read for each row.
    auto rowBytes = static_cast<std::streamsize>(h.width) * 4;
    for (int y = 0; y < s->h; ++y)
        if (!in.read(reinterpret_cast<char*>(row(s.get(), y)), rowBytes)) return nullptr;
    // Used now: the last to go when the folder is trimmed.
    std::error_code ec;
    fs::last_write_time(fileOf(svg, width, flipX, flipY), fs::file_time_type::clock::now(), ec);
    return s;
}

void RasterFiles::save(std::string_view svg, int width, bool flipX, bool flipY,
                       const SDL_Surface& pixels) const {
    if (pixels.format->format != kPixelFormat || pixels.w <= 0 || pixels.h <= 0) return;
    std::error_code ec;
    fs::create_directories(m_dir, ec);
    std::string path = fileOf(svg, width, flipX, flipY);
    // Written aside and renamed into place: a reader never sees half a file.
    std::string part = path + ".part";
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) return;
        Header h = expected(svg, width, flipX, flipY);
        h.width = static_cast<std::uint32_t>(pixels.w);
        h.height = static_cast<std::uint32_t>(pixels.h);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        auto rowBytes = static_cast<std::streamsize>(pixels.w) * 4;
        for (int y = 0; y < pixels.h; ++y)
            out.write(static_cast<const char*>(pixels.pixels) +
                          static_cast<std::ptrdiff_t>(y) * pixels.pitch,
                      rowBytes);
        if (!out) {
            out.close();
            fs::remove(part, ec);
            return;
        }
    }
    fs::rename(part, path, ec);
    if (ec) fs::remove(part, ec);
}

void RasterFiles::trim() const {
    struct File {
        fs::path path;
        fs::file_time_type time;
        std::uintmax_t bytes = 0;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    // A folder that cannot be opened gives an empty loop, so the total stays 0 and nothing is
    // removed.
    for (const auto& entry : fs::directory_iterator(m_dir, ec)) {
        std::error_code e;
        // A file still being written ends in .part, so it is neither counted nor deleted here.
        if (!entry.is_regular_file(e) || entry.path().extension() != ".argb") continue;
        File f{entry.path(), entry.last_write_time(e), entry.file_size(e)};
        if (e) continue;
        total += f.bytes;
        files.push_back(std::move(f));
    }
    if (total <= m_budget) return;
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.time < b.time; });
    for (const File& f : files) {
        if (total <= m_budget) break;
        // Only a file really removed lowers the total. With a budget of 32 MiB and 40 MiB present,
        // deleting an oldest file of 10 MiB leaves 30 and ends the loop.
        if (fs::remove(f.path, ec)) total -= f.bytes;
    }
}

} // namespace pk
