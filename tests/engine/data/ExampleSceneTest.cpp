/*
 * Loads the example scene from the source tree through the shared script registry and checks its
 * name, camera and object counts, after comparing its two copies byte for byte.
 */
#include "LoaderFixture.h"

#include "engine/data/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

#include <fstream>
#include <sstream>

namespace pk {
namespace {

const std::string kSource = PK_SOURCE_DIR;

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The documented example is the scene the game opens first; the two copies must not drift.
TEST(ExampleScene, LoadsCleanlyAndMatchesTheCopyTheGameOpens) {
    std::string documented = readText(kSource + "/examples/Example.json");
    // readText gives an empty string for a file it cannot open, so two missing files would
    // otherwise compare equal.
    ASSERT_FALSE(documented.empty());
    EXPECT_EQ(documented, readText(kSource + "/data/scenes/Example.json"));

    SceneLoader loader(kSource + "/data", ScriptRegistry::shared());
    ASSERT_TRUE(loader.exists("Example"));
    Clock clock;
    auto scene = loader.load("Example", clock);
    EXPECT_EQ(scene->name(), "Example");
    EXPECT_NE(scene->camera(), nullptr);
    int texts = 0, rectangles = 0;
    scene->forEach([&](SceneObject& o) {
        // The condition adds 0 or 1, so an object with both kinds of text counts once.
        texts += o.textMesh || o.uiText;
        rectangles += o.sprite && o.sprite->image.empty();
    });
    EXPECT_EQ(texts, 2);
    EXPECT_GT(rectangles, 10);
    EXPECT_NO_THROW(loader.loadFile(kSource + "/examples/Example.json", clock));
}

} // namespace
} // namespace pk
