#include "../engine/Fixture.h"

#include "app/HarnessHooks.h"
#include "app/Screenshots.h"

#include <SDL_image.h>

#include <filesystem>
#include <unistd.h>

namespace pk {
namespace {

class HarnessScreenshot : public test::EngineFixture {
protected:
    HarnessScreenshot() {
        dir = std::filesystem::temp_directory_path() / ("pk-shots-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~HarnessScreenshot() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    RenderOptions options() const {
        RenderOptions o;
        o.dataDir = "tests/data";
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
        HeadlessScreenshots shots(engine, options());
        ASSERT_TRUE(harnessHooks().screenshot);
        EXPECT_TRUE(harnessHooks().screenshot(path));
        EXPECT_FALSE(harnessHooks().screenshot((dir / "no/such/folder/x.png").string()));
    }
    EXPECT_FALSE(harnessHooks().screenshot) << "the hook goes with the canvas";

    SurfacePtr png(IMG_Load(path.c_str()));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, HeadlessScreenshots::kWidth);
    EXPECT_EQ(png->h, HeadlessScreenshots::kHeight);
    SurfacePtr argb(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    auto at = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                               y * argb->pitch)[x];
    };
    EXPECT_EQ(at(640, 360), 0xffff0000u) << "the 1-unit box in the middle";
    EXPECT_EQ(at(640 + 60, 360), 0xffffffffu);
}

} // namespace
} // namespace pk
