#include "../Fixture.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"

#include <cstdlib>
#include <string>

namespace pk {
namespace {

const std::string kSource = PK_SOURCE_DIR;

// The renderer's example scenes (examples/Render*.json) load, play for a second
// and draw at 1280 x 720 with no error, showing what they promise. With
// PK_SCREENS_DIR set, each frame is also written there (docs/screens/).
class RenderExamples : public ::testing::Test {
protected:
    RenderExamples() : engine(kSource + "/data", ScriptRegistry::shared()), canvas(1280, 720) {}

    void show(const std::string& name) {
        engine.setScene(
            engine.loader().loadFile(kSource + "/examples/" + name + ".json", engine.clock()));
        for (int i = 0; i < 60; ++i)
            engine.frame(1.0f / 60);
        RenderOptions o;
        o.dataDir = kSource + "/data";
        o.fontFile = findFont("", o.dataDir);
        Renderer renderer(canvas.renderer(), o);
        renderer.draw(engine.scene());
        if (const char* dir = std::getenv("PK_SCREENS_DIR")) {
            EXPECT_TRUE(canvas.savePng(std::string(dir) + "/" + name + ".png"));
        }
        EXPECT_EQ(logs.errors, 0) << (logs.lines.empty() ? "" : logs.lines.back());
    }
    /// The canvas pixel at world point `p` seen through camera (centre, zoom).
    Color at(Vec2 p, Vec2 centre = {}, float zoom = 1) const {
        return canvas.pixel(static_cast<int>(640 + (p.x - centre.x) * zoom * 100),
                            static_cast<int>(360 - (p.y - centre.y) * zoom * 100));
    }

    test::LogRecorder logs;
    Engine engine;
    SoftwareCanvas canvas;
};

bool near(Color a, Color b, float t = 0.04f) {
    return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t;
}

TEST_F(RenderExamples, DrawingShowsOrderTintsFlipsAndTurns) {
    show("RenderDrawing");
    EXPECT_FALSE(near(at({-4.8f, 1.2f}), {0.992f, 0.953f, 0.882f, 1}))
        << "pizzas in the first cell";
}

TEST_F(RenderExamples, EffectsBiteThePizzaDownToTheCounterAndKeepTheDish) {
    show("RenderEffects");
    Color counter{0.718f, 0.475f, 0.247f, 1}; // #b7793f
    Color dish{1, 1, 1, 1};
    EXPECT_TRUE(near(at({-4.2f + 0.95f, -1.9f + 0.45f}), dish)) << "a bite shows the dish";
    EXPECT_FALSE(near(at({-4.2f, -1.9f}), dish)) << "the middle of the pizza is there";
    EXPECT_FALSE(near(at({-4.2f - 0.35f, -1.9f - 0.45f}), dish)) << "a hidden bite cuts nothing";
    EXPECT_TRUE(near(at({-4.2f, -3.2f}), counter));
}

TEST_F(RenderExamples, InterfaceStaysInPlaceOverTheZoomedWorld) {
    show("RenderInterface");
    Color green{0.357f, 0.71f, 0.357f, 1}; // #5bb55b
    // Design point (-4.9, -3.1): the left end of the bar, a third of it filled.
    EXPECT_TRUE(near(canvas.pixel(static_cast<int>(640 - 4.9f * 100), 360 + 310), green));
    EXPECT_FALSE(near(canvas.pixel(static_cast<int>(640 - 2.3f * 100), 360 + 310), green));
}

} // namespace
} // namespace pk
