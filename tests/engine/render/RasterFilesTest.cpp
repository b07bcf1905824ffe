// Rasters kept on disk between runs: read back exactly as made, only for the
// very picture, size and mirroring; a damaged file is a miss, never a crash;
// the folder stays within its budget.

#include "RenderFixture.h"

#include "engine/render/ArtCache.h"
#include "engine/render/Pixels.h"
#include "engine/render/RasterFiles.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pk {
namespace {

namespace fs = std::filesystem;

class KeptRasters : public test::RenderFixture {
protected:
    // Only names the folder and does not create it; the queued test relies on it being absent
    // until something is written.
    std::string folder() const { return art.dir() + "/rasters"; }
    // Colours follow from the position, so a shifted or swapped row shows up: x 10, y 4 gets 70,
    // 12, 14 and 200. Products past 255 wrap, as x 37 gives 259 and so 3.
    static SurfacePtr squares(int w, int h) {
        SurfacePtr s = makeSurface(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                row(s.get(), y)[x] = argb(static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 3),
                                          static_cast<Uint8>(x + y), 200);
        return s;
    }
    // Sizes are compared first so that the pixel loop stays inside both surfaces. Going row by row
    // leaves out any padding at the row ends, which may differ between equal pictures.
    static bool same(const SDL_Surface& a, const SDL_Surface& b) {
        if (a.w != b.w || a.h != b.h) return false;
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x)
                if (row(&a, y)[x] != row(&b, y)[x]) return false;
        return true;
    }
    // Throws if the folder does not exist, so call it only after something was written. The order
    // of the entries is not specified.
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
    EXPECT_FALSE(RasterFiles(art.dir() + "/elsewhere").load("<svg a/>", 37, false, false));
}

TEST_F(KeptRasters, ADamagedFileIsAMissAndIsWrittenAgain) {
    RasterFiles kept(folder());
    SurfacePtr made = squares(16, 16);
    kept.save("<svg/>", 16, false, false, *made);
    std::vector<fs::path> written = files(folder());
    ASSERT_EQ(written.size(), 1u);
    std::string whole;
    {
        std::ifstream in(written[0], std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    // 40 bytes in all, so the 16 x 16 file has 40 + 1024 = 1064. The six numbers start at byte 16,
    // four bytes each, which puts the width at 24 and the height at 28 in the cases below.
    constexpr std::size_t kHeader = 8 + 8 + 4 * 6; // magic, text hash, six numbers
    ASSERT_EQ(whole.size(), kHeader + 16 * 16 * 4);
    // Overwrites as many bytes as it is given and keeps the length, so a case fails for its wrong
    // value and not for a wrong file size.
    auto with = [&](std::size_t at, std::string bytes) {
        std::string s = whole;
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    auto number = [](std::uint32_t v) { return std::string(reinterpret_cast<char*>(&v), 4); };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case breaks one thing. The cut at 500 leaves 460 of 1024 pixel bytes, and a height of
    // 32 would need 2048, so the header and the file length no longer agree.
    const Case cases[] = {
        {"empty", ""},
        {"cut inside the header", whole.substr(0, 12)},
        {"only the header", whole.substr(0, kHeader)},
        {"cut inside the pixels", whole.substr(0, 500)},
        {"a row short", whole.substr(0, whole.size() - 16 * 4)},
        {"longer than its pixels", whole + "more"},
        {"an older format", with(0, "PKRASTR0")},
        {"another program's file", with(0, "\x89PNG\r\n\x1a\n")},
        {"another picture's text", with(8, "12345678")},
        {"no width", with(24, number(0))},
        {"a width beyond any texture", with(24, number(100000))},
        {"the height doubled", with(28, number(32))},
        {"another SDL_image", with(36, number(1))},
        {"nonsense after the magic", "PKRASTR1 but then nonsense, long enough to read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stream is a temporary that closes at the end of this statement, so the damaged bytes
        // are on disk before load() reads them.
        std::ofstream(written[0], std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_FALSE(kept.load("<svg/>", 16, false, false));
        // The damaged file still lies under the same key; saving has to replace it rather than
        // take it as already kept.
        kept.save("<svg/>", 16, false, false, *made);
        SurfacePtr back = kept.load("<svg/>", 16, false, false);
        ASSERT_TRUE(back) << "written again";
        EXPECT_TRUE(same(*back, *made));
    }
}

TEST_F(KeptRasters, QueuedRastersAreWrittenOnlyWhenAskedOrAtTheLatestWhenDropped) {
    SurfacePtr made = squares(20, 10);
    {
        RasterFiles kept(folder(), RasterFiles::kDefaultBytes, RasterFiles::Writes::Queued);
        kept.save("<svg q/>", 20, false, false, *made);
        kept.save("<svg r/>", 20, true, false, *made);
        made.reset(); // the cache frees its pixels once their texture is made
        EXPECT_FALSE(fs::exists(folder())) << "nothing written before the first frame";
        // A queued raster is not found by load() until it has been written.
        EXPECT_FALSE(kept.load("<svg q/>", 20, false, false));
        kept.writeQueued();
        EXPECT_EQ(files(folder()).size(), 2u);
        SurfacePtr back = kept.load("<svg q/>", 20, false, false);
        ASSERT_TRUE(back);
        EXPECT_TRUE(same(*back, *squares(20, 10))) << "its own copy, not the freed pixels";
        // Still queued when the block ends, so only the destructor of kept can write it; the check
        // after the block reads it through a new object. The surface passed here is gone by then
        // too.
        kept.save("<svg s/>", 20, false, false, *squares(20, 10));
    }
    EXPECT_TRUE(RasterFiles(folder()).load("<svg s/>", 20, false, false))
        << "written on the way out";
}

TEST_F(KeptRasters, ARasterKeptInPartsComesBackWhole) {
    SurfacePtr made = squares(24, 13);
    // Parts as strips are rasterised: each a row taller than its own rows.
    auto parts = [&] {
        std::vector<RasterRows> out;
        // First row and row count of each part: rows 0 to 4, 5 to 8 and 9 to 12, 13 in all. The
        // surfaces are 6, 5 and 5 rows high.
        for (auto [first, rows] : {std::pair{0, 5}, std::pair{5, 4}, std::pair{9, 4}}) {
            SurfacePtr p = makeSurface(24, rows + 1);
            // The spare row repeats the first row of the next part. The last part has no next one,
            // and the bound of 13 keeps the copy from reading past the end of the whole picture.
            for (int y = 0; y < rows + 1 && first + y < 13; ++y)
                std::memcpy(row(p.get(), y), row(made.get(), first + y), 24 * 4);
            out.push_back({std::move(p), rows});
        }
        return out;
    };
    for (RasterFiles::Writes writes : {RasterFiles::Writes::Now, RasterFiles::Writes::Queued}) {
        // Both passes use the same key, so without this the queued pass could read back the file
        // the first pass wrote.
        fs::remove_all(folder());
        RasterFiles kept(folder(), RasterFiles::kDefaultBytes, writes);
        kept.save("<svg p/>", 24, false, false, parts());
        kept.writeQueued();
        SurfacePtr back = kept.load("<svg p/>", 24, false, false);
        ASSERT_TRUE(back);
        EXPECT_TRUE(same(*back, *made));
    }
    std::vector<RasterRows> uneven = parts();
    // One column narrower but still with its spare row, so the width is the only thing wrong with
    // this part.
    uneven[1].pixels = makeSurface(23, 5);
    RasterFiles kept(folder());
    kept.save("<svg u/>", 24, false, false, std::move(uneven));
    EXPECT_FALSE(kept.load("<svg u/>", 24, false, false)) << "parts of two widths are not kept";
}

TEST_F(KeptRasters, TheFolderStaysWithinItsBudgetDroppingTheOldestFirst) {
    SurfacePtr made = squares(64, 64); // 16 KiB of pixels a file
    // With its header a file takes 16424 bytes: two make 32848 and fit into 40960, three make
    // 49272 and do not.
    RasterFiles kept(folder(), 40 * 1024);
    auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 4; ++i) {
        std::string text = "<svg n='" + std::to_string(i) + "'/>";
        kept.save(text, 64, false, false, *made);
        // Gives each file its own age without waiting. The file just saved is the only one newer
        // than an hour ago plus i minutes, so it alone is set back; those from earlier rounds are
        // older already and keep their times.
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
    // The three files hold the same text, but the widths 60, 80 and 100 differ, so three rasters
    // are kept and not one.
    for (int i = 0; i < 3; ++i)
        wishes.push_back({art.write("k" + std::to_string(i) + ".svg", test::kHalvesSvg),
                          {60.0f + 20 * static_cast<float>(i), 60},
                          i == 1,
                          false});
    RasterFiles kept(folder());
    ArtCache::Ahead first = ArtCache::rasteriseAhead(art.dir(), wishes, &kept);
    EXPECT_EQ(files(folder()).size(), 3u);
    fs::path one = files(folder())[0];
    // Taken after the first run, so that the comparison at the end shows what the second run did
    // to the time of this file.
    auto stamp = fs::last_write_time(one);
    ArtCache::Ahead second = ArtCache::rasteriseAhead(art.dir(), wishes, &kept);
    ASSERT_EQ(first.done.size(), 3u);
    ASSERT_EQ(second.done.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(first.done[i] && second.done[i]);
        EXPECT_TRUE(same(*first.done[i], *second.done[i]));
    }
    EXPECT_GE(fs::last_write_time(one), stamp) << "read, so kept longest";
    ArtCache cache{canvas.renderer(), art.dir()};
    // Moves the second batch into the cache, so its pixels had to be compared before this.
    cache.adopt(std::move(second));
    EXPECT_EQ(cache.size(), 3u);
}

} // namespace
} // namespace pk
