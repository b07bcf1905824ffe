// A big picture rasterised in strips on several threads comes out as it does
// whole (edges at most a pixel away), for the game's own backgrounds and a picture with
// curves and gradients across the cuts; a document whose root could draw a cut
// box otherwise is drawn whole.

#include "engine/render/SvgStrips.h"
#include "ScratchFolder.h"

#include "engine/data/SvgCheck.h"
#include "engine/platform/DataFiles.h"
#include "engine/render/Pixels.h"
#include "engine/render/RasterFiles.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>

namespace pk {
namespace {

const std::string kSource = PK_SOURCE_DIR;

// Round shapes and gradients that every cut goes through.
constexpr const char* kCurves =
    R"svg(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="-10 -20 600 400">
<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#f80"/><stop offset="1" stop-color="#08f" stop-opacity="0.5"/>
</linearGradient></defs>
<rect x="-10" y="-20" width="600" height="400" fill="#fed"/>
<circle cx="290" cy="180" r="170" fill="url(#g)" stroke="#333" stroke-width="7"/>
<path d="M0 0 C200 390 400 -200 590 370" fill="none" stroke="#a00" stroke-width="3.3"/>
<ellipse cx="100" cy="300" rx="80" ry="33" fill="#0a0" opacity="0.6"/>
<rect x="0" y="37.3" width="580" height="3.1" fill="#000"/><rect x="0" y="97.9" width="580" height="4.4" fill="#000"/>
<rect x="0" y="151.2" width="580" height="2.2" fill="#000"/><rect x="0" y="260.6" width="580" height="5" fill="#000"/>
</svg>)svg";

std::string fileText(const std::string& path) {
    std::optional<std::string> text = readDataFile(path);
    return text ? *text : std::string();
}

// The rasteriser steps along an edge in fixed point from where the edge
// starts, so a long slanting edge drifts by up to a pixel by its end; a strip
// starts it anew, nearer where it should be. So a strip's pixel must lie
// within the range of the whole raster's 5 x 5 pixels around it (but for one
// in a thousand: a nearly level edge may cross a sample line on one side and
// not the other), and few may differ at all. A strip a row out of place, or a
// missing one, moves every edge.
struct Difference {
    int differing = 0, outside = 0;
    std::string firstOutside;
};
Difference compare(SDL_Surface& whole, SDL_Surface& strips) {
    Difference d;
    for (int y = 0; y < whole.h; ++y)
        for (int x = 0; x < whole.w; ++x) {
            Uint32 got = row(&strips, y)[x];
            if (got == row(&whole, y)[x]) continue;
            ++d.differing;
            for (int shift = 0; shift < 32; shift += 8) {
                int lo = 255, hi = 0, v = static_cast<int>((got >> shift) & 255);
                for (int ny = std::max(0, y - 2); ny <= std::min(whole.h - 1, y + 2); ++ny)
                    for (int nx = std::max(0, x - 2); nx <= std::min(whole.w - 1, x + 2); ++nx) {
                        int w = static_cast<int>((row(&whole, ny)[nx] >> shift) & 255);
                        lo = std::min(lo, w);
                        hi = std::max(hi, w);
                    }
                if (v < lo - 4 || v > hi + 4) {
                    if (d.outside++ == 0)
                        d.firstOutside = std::to_string(x) + "," + std::to_string(y);
                    break;
                }
            }
        }
    return d;
}

struct Picture {
    std::string name, text;
};

TEST(SvgStrips, StripsJoinedAreTheWholeRasterButForEdgesASubpixelAway) {
    ASSERT_EQ(SDL_Init(0), 0);
    test::ScratchFolder scratch("pk-strips-");
    // (Only pictures this big are ever cut: stripCount.)
    std::vector<Picture> pictures = {{"curves", kCurves}};
    for (const char* art :
         {"art/kitchen/kitchenBg.svg", "art/serving/servingRoom.svg", "art/station/prepTable.svg"})
        pictures.push_back({art, fileText(kSource + "/data/" + art)});
    for (const Picture& p : pictures) {
        ASSERT_FALSE(p.text.empty()) << p.name;
        std::optional<SvgFrame> frame = svgFrame(p.text);
        ASSERT_TRUE(frame) << p.name;
        for (int width : {1680, 1280, 1001}) {
            SurfacePtr whole = rasteriseSvgText(p.text, width);
            ASSERT_TRUE(whole) << p.name;
            ASSERT_EQ(stripsWidth(*frame, width), whole->w) << p.name << " at " << width;
            ASSERT_EQ(stripsHeight(*frame, width), whole->h) << p.name << " at " << width;
            for (int count : {2, 3, 7}) {
                SCOPED_TRACE(p.name + " at " + std::to_string(width) + " px in " +
                             std::to_string(count) + " strips");
                StripRaster strips(*frame, width, count);
                ASSERT_EQ(strips.count(), count);
                for (int k = count - 1; k >= 0; --k) // in any order
                    strips.run(k);
                ASSERT_TRUE(strips.made());
                EXPECT_EQ(strips.opaque(), isOpaque(whole.get()));
                SurfacePtr joined = strips.takeWhole();
                ASSERT_TRUE(joined);
                ASSERT_EQ(joined->w, whole->w);
                ASSERT_EQ(joined->h, whole->h);
                // Kept on disk from the strips as drawn, read back as the raster.
                RasterFiles kept(scratch.path().string());
                kept.save(p.text, width, false, false, strips.takeStrips());
                SurfacePtr back = kept.load(p.text, width, false, false);
                ASSERT_TRUE(back);
                EXPECT_EQ(compare(*joined, *back).differing, 0);
                Difference d = compare(*whole, *joined);
                EXPECT_LE(d.differing, whole->w * whole->h / 100);
                EXPECT_LE(d.outside, whole->w * whole->h / 1000) << "first at " << d.firstOutside;
            }
        }
    }
}

TEST(SvgStrips, OnlyARootThatCutsCleanlyIsCutIntoStrips) {
    struct Case {
        const char* what;
        std::string svg;
        bool cut;
    };
    auto root = [](const std::string& attrs) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attrs +
               "><rect width=\"10\" height=\"10\"/></svg>";
    };
    const Case cases[] = {
        {"the game's own kind", root(R"(width="200" height="100" viewBox="0 0 400 200")"), true},
        {"sizes in px", root(R"(width="200px" height="100px" viewBox="0,0,200,100")"), true},
        {"after an XML declaration",
         "<?xml version=\"1.0\"?>\n" + root(R"(width="20" height="10" viewBox="0 0 20 10")"), true},
        {"a box of another shape", root(R"(width="200" height="100" viewBox="0 0 100 100")"),
         false},
        {"no viewBox", root(R"(width="200" height="100")"), false},
        {"no height", root(R"(width="200" viewBox="0 0 200 100")"), false},
        {"a fill of its own", root(R"(width="20" height="10" viewBox="0 0 20 10" fill="red")"),
         false},
        {"its own aspect rule",
         root(R"(width="20" height="10" viewBox="0 0 20 10" preserveAspectRatio="none")"), false},
        {"sizes in mm", root(R"(width="20mm" height="10mm" viewBox="0 0 20 10")"), false},
        {"a percentage inside",
         "<svg width=\"20\" height=\"10\" viewBox=\"0 0 20 10\"><rect width=\"50%\" "
         "height=\"10\"/></svg>",
         false},
        {"a number cut short", root(R"(width="20" height="1e" viewBox="0 0 20 10")"), false},
        {"not an SVG", "<html width=\"20\" height=\"10\" viewBox=\"0 0 20 10\"></html>", false},
        {"a root never closed", R"(<svg width="20" height="10" viewBox="0 0 20 10")", false},
        {"nothing", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(svgFrame(c.svg).has_value(), c.cut) << c.what;
}

TEST(SvgStrips, AStripIsTheSameDocumentWithItsRowsBox) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-200 -120 1680 960\" "
                      "width=\"840\" height=\"480\"><g/></svg>";
    std::optional<SvgFrame> frame = svgFrame(svg);
    ASSERT_TRUE(frame);
    std::string strip = svgStrip(*frame, 100, 50);
    EXPECT_EQ(strip, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-200 80 1680 100\" "
                     "width=\"840\" height=\"50\"><g/></svg>");
    EXPECT_FALSE(svgDamage(strip));
}

TEST(SvgStrips, OnlyBigPicturesAreCutAndNeverIntoMoreStripsThanThreads) {
    EXPECT_EQ(stripCount(1680, 960, 1), 1) << "one thread";
    EXPECT_EQ(stripCount(200, 200, 8), 1) << "small";
    EXPECT_EQ(stripCount(1680, 960, 7), 7);
    EXPECT_EQ(stripCount(1680, 960, 64), 1680 * 960 / kStripPixels);
    EXPECT_EQ(stripCount(100000, 20, 8), 1) << "too few rows to share";
    EXPECT_EQ(stripRows(10, 3), (std::vector<int>{0, 3, 6, 10}));
}

} // namespace
} // namespace pk
