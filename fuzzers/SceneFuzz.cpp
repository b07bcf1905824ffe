// Fuzzes the scene loader: the input is a scene file, and after a "----" line an
// included file "p.json" it may include (with vars). Any input must give a scene
// or a LoadError, never a crash, a hang or another exception.

#include "FuzzData.h"

#include "engine/data/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/time/Clock.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pk::fuzz::ScratchFolder folder;
    static const bool art = [] {
        folder.write("art/box.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"/>)");
        return true;
    }();
    (void)art;
    auto [scene, included] = pk::fuzz::splitAtRule({reinterpret_cast<const char*>(data), size});
    folder.write("scenes/F.json", scene);
    folder.write("scenes/p.json", included);
    pk::SceneLoader loader(folder.dir().string(), pk::ScriptRegistry::shared());
    pk::Clock clock;
    try {
        loader.load("F", clock);
    } catch (const pk::LoadError&) {
        // The expected answer to a bad file.
    }
    return 0;
}
