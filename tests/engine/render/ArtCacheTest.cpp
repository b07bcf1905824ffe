/*
 * Checks the cache that turns SVG files into textures: the size a picture is rasterised at, when
 * two requests share a raster, what stands in for an unusable file, and how rasters made ahead of
 * drawing are taken in. A test asks for a picture by image, pixel size and flips, then reads the
 * counters of rasters, textures or logged errors, since a hit shows only as a counter that stays
 * put. The tests of work done ahead also draw the same wishes through a second cache that prepared
 * nothing, and compare the two results.
 */
#include "RenderFixture.h"

#include "engine/render/ArtCache.h"
#include "engine/render/ReadyRasters.h"

#include <chrono>
#include <future>
#include <set>
#include <string>
#include <vector>

namespace pk {
namespace {

class Rasters : public test::RenderFixture {
protected:
    // Built from the fixture's canvas and art folder. As a member of the derived class it is made
    // after them and destroyed before them, so its textures go while the renderer still exists.
    ArtCache cache{canvas.renderer(), art.dir()};
};

TEST_F(Rasters, PictureIsRasterisedAtTheSizeItIsDrawnAt) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg); // 100 x 100 px
    for (float px : {37.f, 100.f, 200.f, 1333.f}) {
        SCOPED_TRACE(px);
        const Art& a = cache.picture(halves, {px, px}, false, false, "/pic");
        // The raster may miss the asked size by 1.2 % and half a pixel: under 1 px at 37, about
        // 16.5 px at 1333. That leaves room for the sharing of nearby sizes tested next.
        EXPECT_NEAR(a.width, px, px * 0.012f + 0.5f);
        EXPECT_NEAR(a.height, px, px * 0.012f + 0.5f);
        EXPECT_FALSE(a.broken);
    }
    EXPECT_EQ(cache.rasterisations(), 4);
}

TEST_F(Rasters, NearbySizesShareOneRasterAndFlipsGetTheirOwn) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    const Art& a = cache.picture(halves, {200, 200}, false, false, "/pic");
    const Art& b = cache.picture(halves, {201, 201}, false, false, "/pic");
    // The addresses are compared, not the contents: 200 and 201 px must lead to the very same
    // entry, and the first reference must still hold after the second request.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(cache.rasterisations(), 1);
    const Art& mirrored = cache.picture(halves, {200, 200}, true, false, "/pic");
    EXPECT_NE(mirrored.key, a.key);
    SDL_Surface* px = cache.pixels(mirrored);
    ASSERT_TRUE(px);
    // The first pixel is the top left one, and 0xff0000ff is opaque blue in ARGB. Unflipped, this
    // picture has red there.
    EXPECT_EQ(static_cast<const Uint32*>(px->pixels)[0], 0xff0000ffu) << "blue now on the left";
}

TEST_F(Rasters, WideSizeOfANarrowPictureKeepsThePicturesShape) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    // The file is 100 x 100, so covering 300 px of width without distortion takes a scale of 3
    // both ways, about 300 x 300. Scaling to the shorter side would give 100 x 100 and a blurred
    // stretch.
    const Art& a = cache.picture(halves, {300, 100}, false, false, "/stretched");
    EXPECT_NEAR(a.width, 300, 4);
    EXPECT_NEAR(a.height, 300, 4) << "covers the longer side; the quad stretches it";
}

TEST_F(Rasters, HugeSizeIsCappedNotAllocated) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    // Ten million pixels a side could never be allocated, so each side stops at 4096. At the other
    // end, 0.01 px must still round up to one pixel, as a texture cannot have a width of zero.
    const Art& a = cache.picture(halves, {1e7f, 1e7f}, false, false, "/giant");
    EXPECT_LE(a.width, 4096);
    EXPECT_LE(a.height, 4096);
    const Art& tiny = cache.picture(halves, {0.01f, 0.01f}, false, false, "/speck");
    EXPECT_GE(tiny.width, 1);
}

struct BadArtCase {
    const char* what;
    const char* text; ///< null: no file at all
};

TEST_F(Rasters, UnusablePictureIsOneErrorAndAMagentaStandIn) {
    const BadArtCase cases[] = {
        {"no file", nullptr},
        {"empty file", ""},
        {"not svg", "just some words"},
        {"cut off", "<svg xmlns=\"http://www.w3.org/2000/svg\""},
        {"cut off after a whole header",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect "
         "width=\"10\" height=\"10\" fill=\"#00f\"/><circle r=\"3"},
        {"an opacity that is no number",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect "
         "width=\"10\" height=\"10\" fill-opacity=\"NaN\"/></svg>"},
    };
    int n = 0;
    for (const BadArtCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a name of its own: a failure is remembered by image, so under a shared
        // name the second case would log nothing.
        std::string name = "bad" + std::to_string(n++) + ".svg";
        // For the case without a file this is only a path, "art/bad0.svg", that nothing has been
        // written to.
        std::string image = c.text ? art.write(name, c.text) : "art/" + name;
        // Errors add up over the cases, so each one is measured against the count before it.
        int before = logs.errors;
        const Art& a = cache.picture(image, {50, 50}, false, false, "/Root/cake");
        // Another size and another object: a sound picture would need a second raster for 80 px,
        // but a broken one must not be tried and reported again. The one error therefore names the
        // first object that asked, "/Root/cake".
        const Art& again = cache.picture(image, {80, 80}, false, false, "/Root/pie");
        EXPECT_TRUE(a.broken);
        EXPECT_TRUE(again.broken);
        EXPECT_TRUE(a.texture);
        EXPECT_EQ(logs.errors, before + 1);
        EXPECT_TRUE(logs.has(image));
        EXPECT_TRUE(logs.has("/Root/cake"));
    }
}

TEST_F(Rasters, ClearMakesEveryRasterAgain) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    cache.picture(halves, {100, 100}, false, false, "/pic");
    cache.clear();
    cache.picture(halves, {100, 100}, false, false, "/pic");
    // The raster counter is not reset by clear(): one before it and one after make 2. Had the
    // entry survived, the second request would have been a hit and the count 1.
    EXPECT_EQ(cache.rasterisations(), 2);
}

// What the window does while its renderer is being made: the same pictures,
// rasterised without a cache, then taken by one.
TEST_F(Rasters, PicturesRasterisedAheadAreTakenAsTheyAre) {
    std::vector<ArtCache::Wish> wishes;
    for (int i = 0; i < 6; ++i) {
        std::string name = art.write("a" + std::to_string(i) + ".svg", test::kHalvesSvg);
        // Widths run from 40 to 90 px in steps of 10, far enough apart for a raster each, and
        // every other picture is mirrored.
        wishes.push_back({name, {40.0f + 10 * static_cast<float>(i), 40}, i % 2 == 0, false});
    }
    wishes.push_back({"art/missing.svg", {50, 50}, false, false});
    // Drawn before adopt(), so that one of the adopted keys is already in the cache.
    cache.picture(wishes[0].image, wishes[0].pixels, wishes[0].flipX, false, "/first");
    cache.adopt(ArtCache::rasteriseAhead(art.dir(), wishes));
    EXPECT_EQ(cache.size(), 6u) << "one already there, five taken, none for a missing file";
    EXPECT_EQ(logs.errors, 0) << "a missing picture is reported when it is drawn";

    ArtCache serial{canvas.renderer(), art.dir()};
    int taken = cache.rasterisations();
    // Stops before the seventh wish, the missing file: drawing it here would log the error that is
    // expected only further down.
    for (std::size_t i = 0; i < 6; ++i) {
        const ArtCache::Wish& w = wishes[i];
        const Art& a = cache.picture(w.image, w.pixels, w.flipX, w.flipY, "/a");
        const Art& b = serial.picture(w.image, w.pixels, w.flipX, w.flipY, "/a");
        EXPECT_EQ(a.key, b.key);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.opaque, b.opaque);
        EXPECT_TRUE(a.texture && !a.broken);
    }
    EXPECT_EQ(cache.rasterisations(), taken) << "drawing found every picture made ahead";
    cache.picture("art/missing.svg", {50, 50}, false, false, "/gone");
    EXPECT_EQ(logs.errors, 1);
}

// The window's start: while the rest are still being rasterised on workers,
// the main thread makes the textures of those already done; taking them then
// makes no texture again, and drawing finds every picture as it is.
TEST_F(Rasters, TexturesOfRastersHandedOverAsTheyAreDoneAreTakenWithoutMakingThemAgain) {
    std::vector<ArtCache::Wish> wishes;
    for (int i = 0; i < 5; ++i) {
        std::string name = art.write("r" + std::to_string(i) + ".svg", test::kHalvesSvg);
        wishes.push_back({name, {40.0f + 10 * static_cast<float>(i), 40}, i % 2 == 1, false});
    }
    // Big enough to be cut in strips, which the thread of its last strip puts together.
    std::string big = art.write(
        "big.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" )"
                   R"(viewBox="0 0 100 100"><rect width="50" height="100" fill="#ff0000"/>)"
                   R"(<rect x="50" width="50" height="100" fill="#0000ff"/></svg>)");
    wishes.push_back({big, {700, 700}, false, false});

    // Declared before the future on purpose. The task refers to this object and to the wishes, and
    // the future of std::async waits for its task when destroyed, so both outlive the task even if
    // an assertion below leaves the test early.
    ReadyRasters ready;
    auto making = std::async(std::launch::async, [&] {
        ArtCache::Ahead made = ArtCache::rasteriseAhead(art.dir(), wishes, nullptr, 4, &ready);
        // Ends the loop below, which runs until closed() is true. It comes after rasteriseAhead
        // has returned, when no further raster can be handed over.
        ready.close();
        return made;
    });
    std::set<std::string> handed;
    while (!ready.closed())
        for (const ReadyRasters::Ready& r : ready.take(std::chrono::milliseconds(50))) {
            ASSERT_TRUE(r.pixels);
            EXPECT_TRUE(handed.insert(r.key).second) << r.key << " handed over twice";
            // The textures are made here and not in the task, because an SDL renderer belongs to
            // the thread that created it; only the rasterising may run elsewhere.
            cache.uploadAhead(r.key, r.pixels);
        }
    ArtCache::Ahead ahead = making.get();
    EXPECT_EQ(handed.size(), wishes.size()) << "every raster, the one in strips too";
    // Counted before adopt(), so a texture made again by adopting or by drawing would show as a
    // higher number at the end.
    const int made = cache.textures();
    EXPECT_EQ(made, static_cast<int>(wishes.size()));
    cache.adopt(std::move(ahead));

    ArtCache serial{canvas.renderer(), art.dir()};
    for (const ArtCache::Wish& w : wishes) {
        SCOPED_TRACE(w.image);
        const Art& a = cache.picture(w.image, w.pixels, w.flipX, w.flipY, "/a");
        const Art& b = serial.picture(w.image, w.pixels, w.flipX, w.flipY, "/a");
        EXPECT_TRUE(handed.contains(a.key));
        EXPECT_EQ(a.key, b.key);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        EXPECT_TRUE(a.texture && !a.broken);
        SDL_Surface* px = cache.pixels(a);
        ASSERT_TRUE(px);
        const Uint32 left = static_cast<const Uint32*>(px->pixels)[0];
        EXPECT_EQ(left, w.flipX ? 0xff0000ffu : 0xffff0000u) << "mirrored as asked";
    }
    EXPECT_EQ(cache.textures(), made) << "no texture made again as the pictures are drawn";
    EXPECT_EQ(cache.rasterisations(), static_cast<int>(wishes.size())) << "nor any raster";
}

} // namespace
} // namespace pk

namespace pk {
namespace {

TEST_F(Rasters, PicturesPreparedSideBySideAreTheOnesDrawnAfterwards) {
    std::vector<ArtCache::Wish> wishes;
    for (int i = 0; i < 12; ++i) {
        std::string name = art.write("w" + std::to_string(i) + ".svg", test::kHalvesSvg);
        wishes.push_back({name, {40.0f + 10 * static_cast<float>(i), 40}, i % 3 == 0, false});
    }
    // Appending an element of the vector to itself is allowed, even when the vector has to grow
    // for it.
    wishes.push_back(wishes[0]); // asked twice, made once
    wishes.push_back({"art/missing.svg", {50, 50}, false, false});
    // Unlike rasteriseAhead, this fills the cache itself, with no adopt() to follow. Of the 14
    // wishes one is a duplicate and one has no file, which leaves 12 rasters.
    cache.prepare(wishes);
    EXPECT_EQ(cache.rasterisations(), 12);
    EXPECT_EQ(cache.size(), 12u);
    EXPECT_EQ(logs.errors, 0) << "a missing picture is reported when it is drawn";

    ArtCache serial{canvas.renderer(), art.dir()};
    for (int i = 0; i < 12; ++i) {
        const ArtCache::Wish& w = wishes[static_cast<std::size_t>(i)];
        const Art& a = cache.picture(w.image, w.pixels, w.flipX, w.flipY, "/w");
        const Art& b = serial.picture(w.image, w.pixels, w.flipX, w.flipY, "/w");
        EXPECT_EQ(a.key, b.key);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        EXPECT_EQ(a.opaque, b.opaque);
        EXPECT_TRUE(a.texture && !a.broken);
    }
    EXPECT_EQ(cache.rasterisations(), 12) << "drawing found every prepared picture";
    // The silent failure during prepare() must not count as already reported: the first draw still
    // has to log it.
    cache.picture("art/missing.svg", {50, 50}, false, false, "/gone");
    EXPECT_EQ(logs.errors, 1);
}

} // namespace
} // namespace pk
