// Rasters kept on disk between runs: read back exactly as made, only for the
// very picture, size and mirroring; a damaged file is a miss, never a crash;
// the folder stays within its budget.

#include "RenderFixture.h"

#include "engine/render/ArtCache.h"
#include "engine/render/Pixels.h"
#include "engine/render/RasterFiles.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace pk {
namespace {

namespace fs = std::filesystem;

class KeptRasters : public test::RenderFixture {
protected:
    std::string folder() const { return art.dir() + "/rasters"; }
    // Each pixel depends on both its column and its row, so a raster read back with shifted rows,
    // swapped axes or a wrong width fails same(). The casts wrap past 255: at width 64 the last
    // column gives 63 * 7 = 441, stored as 185.
    static SurfacePtr squares(int w, int h) {
        SurfacePtr s = makeSurface(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                row(s.get(), y)[x] = argb(static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 3),
                                          static_cast<Uint8>(x + y), 200);
        return s;
    }
    // Compares exactly, without a tolerance, because a kept raster must come back bit for bit.
    // Going through row() leaves out any padding at the row ends, which may differ between two
    // surfaces of equal size.
    static bool same(const SDL_Surface& a, const SDL_Surface& b) {
        if (a.w != b.w || a.h != b.h) return false;
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x)
                if (row(&a, y)[x] != row(&b, y)[x]) return false;
        return true;
    }
    // The folder must exist, since directory_iterator throws otherwise, so tests call this only
    // after a save. The order of the paths is unspecified.
    static std::vector<fs::path> files(const std::string& dir) {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            out.push_back(e.path());
        return out;
    }
};

TEST_F(KeptRasters, ARasterComesBackOnlyForItsPictureSizeAndMirroring) {
    RasterFiles kept(folder());
    SurfacePtr made = squares(37, 21);
    EXPECT_FALSE(kept.load("<svg a/>", 37, false, false)) << "nothing kept yet";
    kept.save("<svg a/>", 37, false, false, *made);
    SurfacePtr back = kept.load("<svg a/>", 37, false, false);
    ASSERT_TRUE(back);
    EXPECT_TRUE(same(*back, *made));
    EXPECT_FALSE(kept.load("<svg b/>", 37, false, false)) << "another picture";
    EXPECT_FALSE(kept.load("<svg a/>", 38, false, false)) << "another size";
    EXPECT_FALSE(kept.load("<svg a/>", 37, true, false)) << "mirrored";
    // The folder named here was never written to, so loading from it has to be a plain miss.
    EXPECT_FALSE(RasterFiles(art.dir() + "/elsewhere").load("<svg a/>", 37, false, false));
}

TEST_F(KeptRasters, ADamagedFileIsAMissAndIsWrittenAgain) {
    RasterFiles kept(folder());
    SurfacePtr made = squares(16, 16);
    kept.save("<svg/>", 16, false, false, *made);
    std::vector<fs::path> written = files(folder());
    // Asserted rather than expected, because written[0] is used below as the one file to damage.
    ASSERT_EQ(written.size(), 1u);
    // Three kinds of short file: empty, a few bytes, and one that ends partway through, as 16 x 16
    // pixels of four bytes take 1024 bytes.
    for (std::uintmax_t cut : {std::uintmax_t{0}, std::uintmax_t{12}, std::uintmax_t{500}}) {
        SCOPED_TRACE(cut);
        // Puts the whole file back before each cut; otherwise the second turn would start from the
        // empty file left by the first.
        kept.save("<svg/>", 16, false, false, *made);
        fs::resize_file(written[0], cut);
        EXPECT_FALSE(kept.load("<svg/>", 16, false, false));
    }
    // The temporary stream empties the file on opening and closes at the end of this statement, so
    // the text is on disk before the load below.
    std::ofstream(written[0], std::ios::binary)
        << "PKRASTR1 but then nonsense, long enough to read";
    EXPECT_FALSE(kept.load("<svg/>", 16, false, false));
    kept.save("<svg/>", 16, false, false, *made);
    ASSERT_TRUE(kept.load("<svg/>", 16, false, false));
}

TEST_F(KeptRasters, TheFolderStaysWithinItsBudgetDroppingTheOldestFirst) {
    SurfacePtr made = squares(64, 64); // 16 KiB of pixels a file
    // Two files hold 32 KiB of pixels and fit in 40 KiB; a third would bring them to 48 KiB, so
    // two of the four must go.
    RasterFiles kept(folder(), 40 * 1024);
    auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 4; ++i) {
        std::string text = "<svg n='" + std::to_string(i) + "'/>";
        kept.save(text, 64, false, false, *made);
        // Only the file just saved is newer than the limit for this turn, so only it is restamped;
        // earlier ones already carry older stamps. File 0 ends up 60 minutes old and file 3 57
        // minutes, an order that does not hang on how fast the saves ran.
        for (const fs::path& p : files(folder()))
            if (fs::last_write_time(p) > now - std::chrono::hours(1) + std::chrono::minutes(i))
                fs::last_write_time(p, now - std::chrono::hours(1) + std::chrono::minutes(i));
    }
    kept.trim();
    EXPECT_EQ(files(folder()).size(), 2u);
    EXPECT_FALSE(kept.load("<svg n='0'/>", 64, false, false)) << "the oldest went";
    EXPECT_FALSE(kept.load("<svg n='1'/>", 64, false, false));
    EXPECT_TRUE(kept.load("<svg n='3'/>", 64, false, false));
}

TEST_F(KeptRasters, PicturesRasterisedAheadAreReadBackOnTheNextStart) {
    std::vector<ArtCache::Wish> wishes;
    for (int i = 0; i < 3; ++i)
        wishes.push_back({art.write("k" + std::to_string(i) + ".svg", test::kHalvesSvg),
                          {60.0f + 20 * static_cast<float>(i), 60},
                          i == 1,
                          false});
    // The pictures share one text, so the widths of 60, 80 and 100 and the mirrored middle one are
    // what keep their three files apart.
    RasterFiles kept(folder());
    ArtCache::Ahead first = ArtCache::rasteriseAhead(art.dir(), wishes, &kept);
    EXPECT_EQ(files(folder()).size(), 3u);
    fs::path one = files(folder())[0];
    auto stamp = fs::last_write_time(one);
    ArtCache::Ahead second = ArtCache::rasteriseAhead(art.dir(), wishes, &kept);
    ASSERT_EQ(first.done.size(), 3u);
    ASSERT_EQ(second.done.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(first.done[i] && second.done[i]);
        EXPECT_TRUE(same(*first.done[i], *second.done[i]));
    }
    // Not strictly greater, as both times may fall on the same tick of the file system's clock.
    EXPECT_GE(fs::last_write_time(one), stamp) << "read, so kept longest";
    ArtCache cache{canvas.renderer(), art.dir()};
    // Moves the rasters out of second, so the comparison with first has to come before it.
    cache.adopt(std::move(second));
    EXPECT_EQ(cache.size(), 3u);
}

} // namespace
} // namespace pk
