// Fuzzes the scene loader with the game's own script types and a copy of the game's
// data folder (so the real scenes, their includes and art make a deep seed corpus):
// the input is a scene file, and after a "----" line a file "p.json" it may include.
// Any input must give a scene or a LoadError, never a crash, a hang or another
// exception.

#include "FuzzData.h"

#include "app/GameRegistry.h"
#include "engine/data/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/time/Clock.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pk::fuzz::ScratchFolder folder;
    static const bool ready = [] {
        std::filesystem::copy(PK_DATA_DIR, folder.dir(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        pk::registerGameScripts(pk::ScriptRegistry::shared());
        return true;
    }();
    (void)ready;
    auto [scene, included] = pk::fuzz::splitAtRule({reinterpret_cast<const char*>(data), size});
    std::string file = folder.write("scenes/fuzz-input.json", scene);
    folder.write("scenes/p.json", included);
    pk::SceneLoader loader(folder.dir().string(), pk::ScriptRegistry::shared());
    pk::Clock clock;
    try {
        loader.loadFile(file, clock);
    } catch (const pk::LoadError&) {
        // The expected answer to a bad file.
    }
    return 0;
}
