/*
 * Keeps rasterised pictures on disk, so that an SVG already drawn at some width and mirroring can
 * be read back as pixels. The request is condensed into a header, whose hash names the file and
 * whose fields are checked again on load. save either writes at once or queues the pixels under a
 * lock; writeQueued, which the destructor also runs, writes the queue out and then trims the
 * folder to its budget. Failures stay silent: a load gives null and a save leaves no new file.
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

// Written to disk and hashed as raw bytes, which works because the fields leave no padding: 8 + 8
// + 6 * 4 = 40 bytes. A change of layout makes existing files unreadable, so it needs a new magic.
struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint64_t textHash = 0;
    std::uint32_t textBytes = 0;
    std::uint32_t wantWidth = 0;
    // The size of the stored picture, known only once it is rasterised; it stays 0 in the header
    // that a file name is made from.
    std::uint32_t width = 0, height = 0;
    std::uint32_t flips = 0;
    std::uint32_t imageVersion = 0;
};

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

// Leaves out width and height, which the request cannot know; load checks those on their own.
bool sameKey(const Header& a, const Header& b) {
    return a.magic == b.magic && a.textHash == b.textHash && a.textBytes == b.textBytes &&
           a.wantWidth == b.wantWidth && a.flips == b.flips && a.imageVersion == b.imageVersion;
}

} // namespace

RasterFiles::RasterFiles(std::string dir, std::size_t budgetBytes, Writes writes)
    : m_dir(std::move(dir)), m_budget(budgetBytes), m_writes(writes) {}

RasterFiles::~RasterFiles() {
    writeQueued();
}

// The name is the key as 16 hex digits plus ".argb", 21 characters, which fits the buffer. trim
// finds the files by that extension, so the two must change together.
std::string RasterFiles::fileOf(std::string_view svg, int width, bool flipX, bool flipY) const {
    Header h = expected(svg, width, flipX, flipY);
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
    // Names are only hashes, so two requests could share one; comparing the fields turns such a
    // file away. The size limits keep a damaged header from asking for a huge surface.
    if (!sameKey(h, expected(svg, width, flipX, flipY)) || h.width == 0 || h.height == 0 ||
        h.width > 16384 || h.height > 16384)
        return nullptr;
    // Exactly a header and its pixels: anything longer or shorter is not a file
    // this wrote whole.
    std::error_code sizeError;
    std::uintmax_t bytes = fs::file_size(fileOf(svg, width, flipX, flipY), sizeError);
    // A 100 x 50 picture must be 40 + 100 * 50 * 4 = 20040 bytes long.
    if (sizeError || bytes != sizeof h + std::uintmax_t{h.width} * h.height * 4) return nullptr;
    SurfacePtr s = makeSurface(static_cast<int>(h.width), static_cast<int>(h.height));
    if (!s) return nullptr;
    auto rowBytes = static_cast<std::streamsize>(h.width) * 4;
    // Read row by row, because the surface's pitch may be wider than the packed rows in the file.
    for (int y = 0; y < s->h; ++y)
        if (!in.read(reinterpret_cast<char*>(row(s.get(), y)), rowBytes)) return nullptr;
    // Used now: the last to go when the folder is trimmed.
    std::error_code ec;
    // An error here is ignored: the pixels are good, and the file merely counts as older when
    // trimming.
    fs::last_write_time(fileOf(svg, width, flipX, flipY), fs::file_time_type::clock::now(), ec);
    return s;
}

void RasterFiles::save(std::string_view svg, int width, bool flipX, bool flipY,
                       const SDL_Surface& pixels) const {
    if (pixels.format->format != kPixelFormat || pixels.w <= 0 || pixels.h <= 0) return;
    if (m_writes == Writes::Now) {
        write(svg, width, flipX, flipY, {&pixels}, {pixels.h});
        return;
    }
    // A copy: the cache frees its own once the texture is made.
    SurfacePtr copy = makeSurface(pixels.w, pixels.h);
    if (!copy) return;
    for (int y = 0; y < pixels.h; ++y)
        std::memcpy(row(copy.get(), y), row(&pixels, y), static_cast<std::size_t>(pixels.w) * 4);
    std::vector<RasterRows> parts;
    parts.push_back({std::move(copy), pixels.h});
    std::lock_guard lock(m_queueLock);
    m_queue.push_back({std::string(svg), width, flipX, flipY, std::move(parts)});
}

// Takes a picture as strips stacked from top to bottom, of which only the first `rows` rows count.
// The strips must share one width and have 4 bytes a pixel, in whatever channel order, since write
// converts them. One unfit strip drops the whole picture.
void RasterFiles::save(std::string_view svg, int width, bool flipX, bool flipY,
                       std::vector<RasterRows> parts) const {
    std::vector<const SDL_Surface*> surfaces;
    std::vector<int> rows;
    for (const RasterRows& p : parts) {
        // The first pass checks the front strip's pointer before its width is read, so later
        // passes can compare with it.
        if (!p.pixels || p.pixels->format->BytesPerPixel != 4 || p.rows <= 0 ||
            p.rows > p.pixels->h || p.pixels->w != parts.front().pixels->w)
            return;
        surfaces.push_back(p.pixels.get());
        rows.push_back(p.rows);
    }
    if (parts.empty()) return;
    if (m_writes == Writes::Now) {
        write(svg, width, flipX, flipY, surfaces, rows);
        return;
    }
    std::lock_guard lock(m_queueLock);
    m_queue.push_back({std::string(svg), width, flipX, flipY, std::move(parts)});
}

void RasterFiles::writeQueued() {
    std::vector<Queued> queue;
    {
        // The queue is swapped out under the lock and written without it, so a save on another
        // thread does not wait for the disk.
        std::lock_guard lock(m_queueLock);
        queue.swap(m_queue);
    }
    if (queue.empty()) return;
    for (const Queued& q : queue) {
        std::vector<const SDL_Surface*> surfaces;
        std::vector<int> rows;
        for (const RasterRows& p : q.parts) {
            surfaces.push_back(p.pixels.get());
            rows.push_back(p.rows);
        }
        write(q.svg, q.width, q.flipX, q.flipY, surfaces, rows);
    }
    // Once after the whole batch, since trimming lists the entire folder.
    trim();
}

void RasterFiles::write(std::string_view svg, int width, bool flipX, bool flipY,
                        const std::vector<const SDL_Surface*>& parts,
                        const std::vector<int>& rows) const {
    std::error_code ec;
    fs::create_directories(m_dir, ec);
    std::string path = fileOf(svg, width, flipX, flipY);
    // Written aside and renamed into place: a reader never sees half a file.
    std::string part = path + ".part";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) return;
        Header h = expected(svg, width, flipX, flipY);
        h.width = static_cast<std::uint32_t>(parts.front()->w);
        // Strips of 40 and 10 rows make a picture 50 rows high.
        for (int r : rows)
            h.height += static_cast<std::uint32_t>(r);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        auto rowBytes = static_cast<std::streamsize>(h.width) * 4;
        // Room for one converted row, used again for each row that is not yet in kPixelFormat.
        std::vector<Uint32> line(h.width);
        for (std::size_t k = 0; k < parts.size(); ++k)
            for (int y = 0; y < rows[k]; ++y) {
                const SDL_Surface& p = *parts[k];
                const auto* from =
                    static_cast<const Uint8*>(p.pixels) + std::ptrdiff_t{y} * p.pitch;
                if (p.format->format != kPixelFormat) {
                    // A failed conversion sets the stream's failbit: later writes then do nothing,
                    // and the check after the loop removes the partial file.
                    if (SDL_ConvertPixels(p.w, 1, p.format->format, from, p.pitch, kPixelFormat,
                                          line.data(), p.w * 4) != 0)
                        out.setstate(std::ios::failbit);
                    from = reinterpret_cast<const Uint8*>(line.data());
                }
                out.write(reinterpret_cast<const char*>(from), rowBytes);
            }
        if (!out) {
            // Closed first, because some systems refuse to remove an open file.
            out.close();
            fs::remove(part, ec);
            return;
        }
    }
    fs::rename(part, path, ec);
    if (ec) fs::remove(part, ec);
}

// Deletes the files used longest ago until the rest fits the budget; load renews a file's time, so
// recently used ones survive. With a budget of 100 and files of 60, 50 and 30 bytes from oldest to
// newest, the total of 140 falls to 80 after the first and the other two stay.
void RasterFiles::trim() const {
    struct File {
        fs::path path;
        fs::file_time_type time;
        std::uintmax_t bytes = 0;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(m_dir, ec)) {
        std::error_code e;
        // A ".argb.part" file has the extension ".part", so one still being written is neither
        // counted nor deleted.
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
        // Only a file really removed lowers the total; if one cannot be deleted, the next oldest
        // goes instead.
        if (fs::remove(f.path, ec)) total -= f.bytes;
    }
}

} // namespace pk
