#pragma once
// An engine for the front end's tests: a fresh progress store in a temporary
// file, the test settings (grown-ups' gate on, or off through an override), a
// fresh GameManager, the front end's script types and the effects they add, and
// the web addresses the game asked to open (nothing is ever launched).

#include "../core/CoreFixture.h"
#include "core/CoreScripts.h"
#include "effects/EffectScripts.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Settings.h"
#include "engine/store/ProgressStore.h"
#include "frontend/FrontendScripts.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace pk::test {

class FrontendFixture : public CoreFixture {
protected:
    FrontendFixture() {
        registerFrontendScripts(ScriptRegistry::shared());
        registerEffectScripts(ScriptRegistry::shared()); // the map's pulse
        registerCoreScripts(ScriptRegistry::shared());   // the menu tune
        std::filesystem::remove(storePath);
        engine.setStore(std::make_unique<ProgressStore>(ProgressStore::open(storePath.string())));
        useSettings(true);
        setUrlOpeningEnabled(false);
        m_listener = addUrlListener([this](std::string_view url) { opened.emplace_back(url); });
    }
    ~FrontendFixture() override {
        removeUrlListener(m_listener);
        engine.setStore(nullptr);
        std::filesystem::remove(storePath);
        std::filesystem::remove(overridePath);
    }

    /// The test settings with the grown-ups' gate on or off.
    void useSettings(bool parentalGate) {
        std::ofstream(overridePath)
            << "{\"parentalGate\": " << (parentalGate ? "true" : "false") << "}";
        settings = std::make_unique<Settings>(
            Settings::load("tests/data/settings.json", overridePath.string()));
        engine.setSettings(settings.get());
    }

    static std::filesystem::path tempFile(const std::string& what) {
        return std::filesystem::temp_directory_path() /
               ("pk-frontend-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + what);
    }

    /// An object with a sprite (shown or hidden) under `parent`.
    SceneObject& picture(const std::string& name, SceneObject* parent, bool visible = true) {
        SceneObject& o = scene().create(name, parent);
        o.sprite = Sprite{};
        o.sprite->visible = visible;
        return o;
    }
    SceneObject& button(const std::string& name, bool enabled, SceneObject* parent = nullptr) {
        SceneObject& o = picture(name, parent);
        o.box2dHit = Box2DHit{};
        o.button = Button{};
        o.button->enabled = enabled;
        return o;
    }

    std::filesystem::path storePath = tempFile(".db");
    std::filesystem::path overridePath = tempFile("-settings.json");
    std::unique_ptr<Settings> settings;
    std::vector<std::string> opened;

private:
    int m_listener = 0;
};

} // namespace pk::test
