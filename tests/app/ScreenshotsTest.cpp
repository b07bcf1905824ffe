/*
 * Checks the headless screenshot hook through the PNG files it writes, then two settings that
 * shape drawing. While a HeadlessScreenshots object lives, harnessHooks().screenshot draws the
 * engine's current scene to the given path, and the tests read the file back to check its size and
 * a few pixels. The settings tests instead write small JSON files, load them with Settings::load()
 * and pass the result to the function under test.
 */
#include "../engine/Fixture.h"

#include "app/HarnessHooks.h"
#include "app/Screenshots.h"
#include "engine/platform/Settings.h"

#include "engine/render/PngFile.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace pk {
namespace {

class HarnessScreenshot : public test::EngineFixture {
protected:
    HarnessScreenshot() {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("pk-shots-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~HarnessScreenshot() override {
        std::error_code ec;
        // The overload with an error code does not throw for a file system error, which matters in
        // a destructor.
        std::filesystem::remove_all(dir, ec);
    }
    RenderOptions options() const {
        RenderOptions o;
        o.dataDir = "tests/data";
        // White makes a pixel that no sprite covers read as 0xffffffff.
        o.background = {1, 1, 1, 1};
        return o;
    }
    std::filesystem::path dir;
};

TEST_F(HarnessScreenshot, HookWritesTheCurrentFrameAt1280x720WhileInstalled) {
    SceneObject& box = scene().create("box");
    box.sprite = Sprite{};
    box.sprite->color = {1, 0, 0, 1};
    std::string path = (dir / "frame.png").string();
    {
        // The inner block ends the object's life before the check that the hook is gone.
        HeadlessScreenshots shots(engine, options());
        ASSERT_TRUE(harnessHooks().screenshot);
        EXPECT_TRUE(harnessHooks().screenshot(path));
        // A path that cannot be written is reported as false, not as an exception.
        EXPECT_FALSE(harnessHooks().screenshot((dir / "no/such/folder/x.png").string()));
    }
    EXPECT_FALSE(harnessHooks().screenshot) << "the hook goes with the canvas";

    SurfacePtr png = readPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, HeadlessScreenshots::kWidth);
    EXPECT_EQ(png->h, HeadlessScreenshots::kHeight);
    // Converting to ARGB8888 fixes the pixel layout whatever the PNG decoded to, so a pixel reads
    // as 0xAARRGGBB in one Uint32.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    auto at = [&](int x, int y) {
        // The pitch counts bytes and may include padding, so the row is found in bytes first and
        // the column then in whole pixels.
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                               y * argb->pitch)[x];
    };
    EXPECT_EQ(at(640, 360), 0xffff0000u) << "the 1-unit box in the middle";
    // At 100 pixels per unit the box reaches 50 pixels from the centre, so 60 pixels out is
    // background.
    EXPECT_EQ(at(640 + 60, 360), 0xffffffffu);
}

TEST_F(HarnessScreenshot, ASizeChangeKeepsDrawingAtTheNewSizeAsAWindowResizeDoes) {
    // A design-area sized red background on a blue margin: each screenshot is
    // of the screen size asked for just before it, red to its edges at 16:9.
    SceneObject& box = scene().create("box");
    box.sprite = Sprite{};
    box.sprite->size = {12.8f, 7.2f};
    box.sprite->color = {1, 0, 0, 1};
    scene().margin.color = Color{0, 0, 1, 1};
    HeadlessScreenshots shots(engine, options());
    struct Size {
        int w, h;
        Uint32 corner;
    };
    // The corner colour follows from the shape of the screen. 1024x768 draws 80 pixels per unit,
    // so the 7.2 units of height take 576 pixels and leave 96 of blue above and below. 2340x1080
    // draws 150 per unit, so the width takes 1920 and leaves 210 at each side. The two 16:9 sizes
    // have no margin.
    for (Size s : {Size{1280, 720, 0xffff0000u}, Size{1024, 768, 0xff0000ffu},
                   Size{2340, 1080, 0xff0000ffu}, Size{640, 360, 0xffff0000u}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        // Only the viewport changes between shots. The same HeadlessScreenshots object has to
        // follow it.
        engine.viewport() = Viewport{s.w, s.h, Fit::Expand};
        std::string path = (dir / "sized.png").string();
        ASSERT_TRUE(harnessHooks().screenshot(path));
        SurfacePtr png = readPng(path);
        ASSERT_TRUE(png);
        EXPECT_EQ(png->w, s.w);
        EXPECT_EQ(png->h, s.h);
        SurfacePtr argb(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        auto at = [&](int x, int y) {
            return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                   y * argb->pitch)[x];
        };
        EXPECT_EQ(at(2, 2), s.corner);
        EXPECT_EQ(at(s.w / 2, s.h / 2), 0xffff0000u);
    }
}

} // namespace
} // namespace pk

namespace pk {
namespace {

// A megabyte is 1 << 20 bytes here, so the default of 64 gives 67108864. The table accepts 16 and
// refuses 8, a far too large number, a fraction and a string.
TEST(PictureCacheSetting, IsMegabytesWithinAWorkableRangeAndDefaultsTo64) {
    struct Case {
        const char* json;
        std::size_t bytes; // 0: refused
    } cases[] = {
        {R"({})", std::size_t{64} << 20},
        {R"({"pictureCacheMegabytes": 128})", std::size_t{128} << 20},
        {R"({"pictureCacheMegabytes": 16})", std::size_t{16} << 20},
        {R"({"pictureCacheMegabytes": 8})", 0},
        {R"({"pictureCacheMegabytes": 100000})", 0},
        {R"({"pictureCacheMegabytes": 2.5})", 0},
        {R"({"pictureCacheMegabytes": "lots"})", 0},
    };
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("pk-cache-setting-" + std::to_string(::getpid()) + ".json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::ofstream(file) << c.json;
        // Loading stands outside the throw checks, so a refused value must still load as JSON and
        // be turned down only when it is interpreted.
        Settings settings = Settings::load(file.string());
        if (c.bytes)
            EXPECT_EQ(pictureCacheBytes(settings), c.bytes);
        else
            EXPECT_ANY_THROW(pictureCacheBytes(settings));
    }
    std::filesystem::remove(file);
}

// The match is exact, so "Stretch" with a capital is refused like an unknown word or a number.
TEST(FitSetting, IsExpandByDefaultOrStretchAndNothingElse) {
    struct Case {
        const char* json;
        std::optional<Fit> fit; // none: refused
    } cases[] = {
        {R"({})", Fit::Expand},
        {R"({"fit": "expand"})", Fit::Expand},
        {R"({"fit": "stretch"})", Fit::Stretch},
        {R"({"fit": "Stretch"})", std::nullopt},
        {R"({"fit": "letterbox"})", std::nullopt},
        {R"({"fit": 1})", std::nullopt},
    };
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("pk-fit-setting-" + std::to_string(::getpid()) + ".json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::ofstream(file) << c.json;
        Settings settings = Settings::load(file.string());
        if (c.fit) {
            EXPECT_EQ(fitSetting(settings), *c.fit);
            EXPECT_EQ(renderOptionsFor(settings, "data").fit, *c.fit) << "the renderer fits alike";
        } else {
            EXPECT_ANY_THROW(fitSetting(settings));
        }
    }
    std::filesystem::remove(file);
}

} // namespace
} // namespace pk
