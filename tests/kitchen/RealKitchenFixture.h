#pragma once
// The real kitchen scene from the data folder, loaded and one frame run, with
// every script it names registered (the pause card and the idle hint with it,
// which reads the real settings). For steps whose fault shows only on the real
// objects: where the slots lie, which hint belongs to which step.

#include "../core/CoreFixture.h"

#include "core/CoreScripts.h"
#include "effects/EffectScripts.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Settings.h"
#include "input/InputScripts.h"
#include "kitchen/CreatingElements.h"
#include "kitchen/KitchenScripts.h"

namespace pk::test {

class RealKitchenFixture : public CoreFixture {
protected:
    RealKitchenFixture() {
        registerCoreScripts(ScriptRegistry::shared());
        registerInputScripts(ScriptRegistry::shared());
        registerEffectScripts(ScriptRegistry::shared()); // the chef's touch reaction
        engine.setSettings(&settings);
        registerKitchenScripts(ScriptRegistry::shared());
        SceneLoader loader(PK_SOURCE_DIR "/data", ScriptRegistry::shared());
        engine.setScene(loader.load("CreatingElements", engine.clock()));
        frames(1);
        kitchen = scene().find("CreatingElements").get<CreatingElements>();
    }
    Settings settings = Settings::load(PK_SOURCE_DIR "/data/settings.json");
    CreatingElements* kitchen = nullptr;
};

} // namespace pk::test
