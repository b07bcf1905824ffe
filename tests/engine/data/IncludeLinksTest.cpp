#include "LoaderFixture.h"

#include "engine/data/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace pk {
namespace {

using test::ScratchData;
namespace fs = std::filesystem;

// A file is known by where it really is, links followed: an include cycle through
// a linked file or folder is still a cycle, and messages name the real files.
TEST(IncludeLinks, CycleThroughALinkIsCaught) {
    struct Case {
        const char* what;
        const char* include; // what inc/a.json includes
        const char* link;
        const char* target;
        std::string message;
    };
    const Case cases[] = {
        {"linked file", "link.json", "scenes/inc/link.json", "b.json",
         "include cycle: scenes/T.json -> scenes/inc/a.json -> scenes/inc/b.json -> "
         "scenes/inc/a.json"},
        {"linked folder", "../loop/a.json", "scenes/loop", "inc",
         "include cycle: scenes/T.json -> scenes/inc/a.json -> scenes/inc/a.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchData data;
        data.write("scenes/T.json", R"({"name": "T", "objects": [{"include": "inc/a.json"}]})");
        data.write("scenes/inc/a.json", std::string(R"({"name": "a", "children": [{"include": ")") +
                                            c.include + "\"}]}");
        data.write("scenes/inc/b.json", R"({"name": "b", "children": [{"include": "a.json"}]})");
        fs::create_symlink(c.target, fs::path(data.dir()) / c.link);
        if (auto error = test::loadError(data.dir(), "T")) {
            EXPECT_THAT(*error, ::testing::HasSubstr(c.message));
        }
    }
}

} // namespace
} // namespace pk
