#pragma once
// An engine with a scene built in code, its own script registry (so names
// like "mopcDrag" never leak into other tests), a store in a temporary file,
// and a way to run a QA script against it in-process.

#include "app/HarnessHooks.h"
#include "app/harness/Parser.h"
#include "app/harness/Recorder.h"
#include "app/harness/Runner.h"
#include "core/Utilities.h"
#include "engine/Engine.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/store/ProgressStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace pk::harness::test {

/// Counts the calls of its "Count" method (what a button press ends in).
struct Tally : Script {
    int count = 0;
    int downs = 0;
    void Count() { ++count; }
    std::vector<PointerEvent> pressed; ///< what each press handed the handler
    void onPointerDown(const PointerEvent& e) override {
        ++downs;
        pressed.push_back(e);
    }
};

/// Follows the finger while held and remembers every place it went.
struct Follow : Script {
    std::vector<Vec2> trail;
    void onPointerDrag(const PointerEvent& e) override {
        object().setWorldPosition({e.world.x, e.world.y, 0});
        trail.push_back(e.world);
    }
};

struct DragMarker : Script {};
struct PulseMarker : Script {};

struct RunResult {
    int passed = 0;
    int failed = 0;
    std::string out;
};

class HarnessFixture : public ::testing::Test {
protected:
    HarnessFixture() : m_storePath(storeFile()), engine(PK_SOURCE_DIR "/tests/data", registry()) {
        log::setEcho(false);
        setUrlOpeningEnabled(false);
        engine.setStore(std::make_unique<ProgressStore>(ProgressStore::open(m_storePath)));
        engine.setScene(std::make_unique<Scene>("Harness", engine.clock()));
    }
    ~HarnessFixture() override {
        engine.setStore(nullptr);
        std::error_code ec;
        std::filesystem::remove(m_storePath, ec);
        setUrlOpeningEnabled(true);
        log::setEcho(true);
    }

    static ScriptRegistry& registry() {
        static ScriptRegistry r = [] {
            ScriptRegistry reg;
            reg.add<Tally>("Tally").method("Count", &Tally::Count);
            reg.add<Follow>("Follow");
            reg.add<DragMarker>("mopcDrag");
            reg.add<PulseMarker>("ScalingEffect");
            return reg;
        }();
        return r;
    }

    Scene& scene() { return engine.scene(); }

    /// A plain object at `pos` with a `size` picture and, when `touchable`, a hit area as big.
    SceneObject& object(const std::string& name, Vec2 pos, Vec2 size = {1, 1},
                        bool touchable = true, SceneObject* parent = nullptr) {
        SceneObject& o = scene().create(name, parent);
        o.setLocalPosition({pos.x, pos.y, 0});
        Sprite s;
        s.size = size;
        o.sprite = s;
        if (touchable) {
            Box2DHit h;
            h.size = size;
            o.box2dHit = h;
        }
        return o;
    }
    /// Adds a script of a type registered above; it starts in the next frame.
    template <class T> T& add(SceneObject& o, const char* type) {
        std::unique_ptr<Script> s = registry().find(type)->create();
        T& ref = static_cast<T&>(*s);
        o.attach(std::move(s));
        return ref;
    }
    /// A button on `o` calling Count on its own Tally.
    Tally& button(SceneObject& o, bool enabled = true) {
        Tally& t = add<Tally>(o, "Tally");
        Button b;
        b.enabled = enabled;
        b.target = &o;
        b.method = "Count";
        o.button = b;
        return t;
    }
    SceneObject& camera(Vec2 pos, float zoom) {
        SceneObject& c = scene().create("camera");
        c.setLocalPosition({pos.x, pos.y, -10});
        c.camera = Camera{zoom};
        return c;
    }

    RunResult run(const std::string& script) {
        Program program = parseScript(script);
        std::ostringstream out;
        Runner runner(engine, record, hooks, 1.0f / 60, out);
        runner.run(program);
        return {runner.passed(), runner.failed(), out.str()};
    }

private:
    static std::string storeFile() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            std::string("pk-harness-") + info->test_suite_name() + "-" + info->name() + ".db";
        std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return path;
    }
    std::string m_storePath;

protected:
    Recorder record;
    HarnessHooks hooks;
    Engine engine;
    Utilities::Attachment facade{engine};
};

} // namespace pk::harness::test
