#pragma once
// A script type with one field of every kind, registered once for the loader
// tests, and a scratch data folder for scene files written by a test.

#include "engine/data/SceneLoader.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace pk::test {

struct LoaderFixtureScript : Script {
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    std::vector<bool> flags;
    std::vector<int> counts;
    std::vector<float> speeds;
    std::vector<std::string> labels;
    SceneObject* target = nullptr;
    std::vector<SceneObject*> helpers;

    SceneObject* targetAtStart = nullptr;
    void start() override { targetAtStart = target; }
    void Bake(SceneObject*) {}
};

/// Registers LoaderFixtureScript in the registry of the running test case.
inline void registerLoaderFixtureScript() {
    ScriptRegistry::shared()
        .add<LoaderFixtureScript>("LoaderFixtureScript")
        .field("flag", &LoaderFixtureScript::flag)
        .field("count", &LoaderFixtureScript::count)
        .field("speed", &LoaderFixtureScript::speed)
        .field("label", &LoaderFixtureScript::label)
        .field("flags", &LoaderFixtureScript::flags)
        .field("counts", &LoaderFixtureScript::counts)
        .field("speeds", &LoaderFixtureScript::speeds)
        .field("labels", &LoaderFixtureScript::labels)
        .field("target", &LoaderFixtureScript::target)
        .field("helpers", &LoaderFixtureScript::helpers)
        .method("Bake", &LoaderFixtureScript::Bake);
}

/// A data folder of its own (scenes/ and art/ with one 100 x 50 px picture),
/// removed at the end of the test.
class ScratchData {
public:
    ScratchData() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pk-loader-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        m_dir = pattern;
        write("art/box.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"/>)");
    }
    ~ScratchData() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

    std::string dir() const { return m_dir.string(); }
    void write(const std::string& relative, const std::string& text) const {
        std::filesystem::path p = m_dir / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

private:
    std::filesystem::path m_dir;
};

/// What loading `scene` from `dataDir` stops with; a test failure, and
/// nothing, when it loads.
/// What the load refused with, or else the errors it logged (a damaged picture
/// does not stop a load: it is drawn as a magenta box and said as an error).
inline std::optional<std::string> loadError(const std::string& dataDir, const std::string& scene) {
    SceneLoader loader(dataDir, ScriptRegistry::shared());
    Clock clock;
    std::string logged;
    int listener = log::addListener([&logged](log::Level l, std::string_view line) {
        if (l == log::Level::Error) logged += std::string(line) + "\n";
    });
    std::optional<std::string> error;
    try {
        loader.load(scene, clock);
    } catch (const LoadError& e) {
        error = e.what();
    }
    log::removeListener(listener);
    if (error) return error;
    if (!logged.empty()) return "logged: " + logged;
    ADD_FAILURE() << scene << " loaded";
    return std::nullopt;
}

} // namespace pk::test
