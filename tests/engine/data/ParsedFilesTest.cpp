#include "LoaderFixture.h"

#include "engine/data/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

using test::ScratchData;

// A loader keeps what it parsed for its next loads; a file edited in between,
// even to the same length, must still be read as it is now.
TEST(ParsedFiles, AFileEditedBetweenLoadsIsSeen) {
    struct Case {
        const char* what;
        const char* file;
        const char* before;
        const char* after;
        bool beforeLoads;
    };
    const Case cases[] = {
        {"scene file", "scenes/T.json", R"({"name": "T", "objects": [{"name": "aa"}]})",
         R"({"name": "T", "objects": [{"name": "bb"}]})", true},
        {"included file", "scenes/p.json", R"({"name": "aa"})", R"({"name": "bb"})", true},
        {"file that did not parse", "scenes/p.json", R"({"name": "aa",})", R"({"name": "bb"})",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchData data;
        data.write("scenes/T.json", R"({"name": "T", "objects": [{"include": "p.json"}]})");
        data.write(c.file, c.before);
        SceneLoader loader(data.dir(), ScriptRegistry::shared());
        Clock clock;
        if (c.beforeLoads)
            EXPECT_FALSE(loader.load("T", clock)->findAll("aa").empty());
        else
            EXPECT_THROW(loader.load("T", clock), LoadError);
        data.write(c.file, c.after);
        auto scene = loader.load("T", clock);
        EXPECT_TRUE(scene->findAll("aa").empty());
        EXPECT_FALSE(scene->findAll("bb").empty());
    }
}

} // namespace
} // namespace pk
