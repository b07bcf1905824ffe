#pragma once
// A running engine around a scene built in code: frames of 1/60 s, a log
// recorder, and a few tiny script types registered for the tests.

#include "core/Utilities.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pk::test {

class LogRecorder {
public:
    LogRecorder() {
        log::setEcho(false);
        m_handle = log::addListener([this](log::Level l, std::string_view line) {
            lines.emplace_back(line);
            if (l == log::Level::Error) ++errors;
        });
    }
    ~LogRecorder() {
        log::removeListener(m_handle);
        log::setEcho(true);
    }
    bool has(std::string_view text) const {
        for (auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
    int errors = 0;

private:
    int m_handle;
};

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : engine("tests/data", ScriptRegistry::shared()) {
        engine.setScene(std::make_unique<Scene>("Fixture", engine.clock()));
    }
    Scene& scene() { return engine.scene(); }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            engine.frame(dt);
    }
    LogRecorder logs;
    Engine engine;
    /// The game's facade acts on this engine's scene (as the app's start-up arranges).
    Utilities::Attachment facade{engine};
};

} // namespace pk::test
