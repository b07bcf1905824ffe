/*
 * Checks what size an SVG picture is taken to have, first in pixels from its text alone, then in
 * world units through a catalogue over a scratch data folder. The first test runs a table of small
 * documents through one loop, where having no size is a valid expected answer. The second writes a
 * file and asks for it by its path relative to that folder.
 */
#include "LoaderFixture.h"

#include "engine/data/AssetCatalogue.h"

namespace pk {
namespace {

struct SvgCase {
    const char* what;
    const char* svg;
    // Empty when the text gives no usable size, as with a viewBox of zero width or a root that is
    // not svg.
    std::optional<Vec2> pixels;
};

TEST(SvgSize, ReadFromTheRootElement) {
    const SvgCase cases[] = {
        {"width and height", R"(<svg width="150" height="120"/>)", Vec2{150, 120}},
        {"px units and a viewBox of another size",
         R"(<svg width="64px" height="32px" viewBox="0 0 640 320"></svg>)", Vec2{64, 32}},
        {"points, inches, millimetres", R"(<svg width="72pt" height="1in"/>)", Vec2{96, 96}},
        {"millimetres", R"(<svg width="25.4mm" height="2.54cm"/>)", Vec2{96, 96}},
        {"viewBox only, commas", R"(<svg viewBox="0,0,80,60"/>)", Vec2{80, 60}},
        {"percentages fall back to the viewBox",
         R"(<svg width="100%" height="100%" viewBox="-10 -10 40 20"/>)", Vec2{40, 20}},
        {"width only keeps the viewBox's shape", R"(<svg width="200" viewBox="0 0 40 20"/>)",
         Vec2{200, 100}},
        {"height only keeps the viewBox's shape", R"(<svg height="50" viewBox="0 0 40 20"/>)",
         Vec2{100, 50}},
        {"stroke-width is not the width",
         R"(<svg stroke-width="5" viewBox="0 0 40 20" xmlns="http://www.w3.org/2000/svg"/>)",
         Vec2{40, 20}},
        {"single quotes, spaces around =", "<svg\n  width = '30'\n  height='10'>", Vec2{30, 10}},
        {"declaration, comment and doctype first",
         "<?xml version=\"1.0\"?>\n<!-- width=\"1\" -->\n<!DOCTYPE svg [<!ENTITY a \"<b>\">]>\n"
         "<svg width=\"12\" height=\"34\"/>",
         Vec2{12, 34}},
        {"namespaced root",
         R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg" width="5" height="6"/>)", Vec2{5, 6}},
        {"no size at all", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"9\"/></svg>",
         std::nullopt},
        {"zero-sized viewBox", R"(<svg viewBox="0 0 0 10"/>)", std::nullopt},
        {"root is not svg", R"(<html width="10" height="10"/>)", std::nullopt},
        {"not XML at all", "PNG....", std::nullopt},
    };
    for (const SvgCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Vec2> got = svgPixelSize(c.svg);
        // Both must agree on whether there is a size before either is dereferenced. A mismatch
        // leaves the whole test, so the cases after it do not run.
        ASSERT_EQ(got.has_value(), c.pixels.has_value());
        if (!got) continue;
        EXPECT_NEAR(got->x, c.pixels->x, 1e-3f);
        EXPECT_NEAR(got->y, c.pixels->y, 1e-3f);
    }
}

TEST(SvgSize, CatalogueGivesWorldUnitsOfTheFile) {
    test::ScratchData data;
    data.write("art/wide.svg", R"(<svg width="250" height="100"/>)");
    AssetCatalogue art(data.dir());
    ASSERT_TRUE(art.worldSize("art/wide.svg"));
    // A hundred pixels make one world unit, so 250 x 100 px becomes 2.5 x 1.
    EXPECT_FLOAT_EQ(art.worldSize("art/wide.svg")->x, 2.5f);
    EXPECT_FLOAT_EQ(art.worldSize("art/wide.svg")->y, 1.0f);
    EXPECT_TRUE(art.exists("art/wide.svg"));
    // The folder is there, since wide.svg was written into it, but only a file counts as existing.
    EXPECT_FALSE(art.exists("art"));
    EXPECT_FALSE(art.exists("art/none.svg"));
    EXPECT_FALSE(art.worldSize("art/none.svg"));
}

} // namespace
} // namespace pk
