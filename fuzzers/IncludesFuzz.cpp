// Fuzzes the include and vars expansion: the input is the included file "p.json"
// (and after a "----" line a file "q.json" it may include in turn), brought in by a
// fixed scene with vars. Any input must give a scene or a LoadError.

#include "FuzzData.h"

#include "engine/data/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/time/Clock.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pk::fuzz::ScratchFolder folder;
    static const bool fixed = [] {
        folder.write("art/star.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"/>)");
        folder.write("scenes/F.json", R"({"name": "F", "objects": [
            {"include": "p.json", "vars": {"SHAPE": "star", "N": "7", "EMPTY": ""}},
            {"name": "box", "children": [{"include": "p.json", "name": "second",
                                          "vars": {"SHAPE": "${SHAPE}"}}]}]})");
        return true;
    }();
    (void)fixed;
    auto [first, second] = pk::fuzz::splitAtRule({reinterpret_cast<const char*>(data), size});
    folder.write("scenes/p.json", first);
    folder.write("scenes/q.json", second);
    pk::SceneLoader loader(folder.dir().string(), pk::ScriptRegistry::shared());
    pk::Clock clock;
    try {
        loader.load("F", clock);
    } catch (const pk::LoadError&) {
    }
    return 0;
}
