#pragma once
// An engine with the pointer components and effects registered, a scene of a
// chosen name, the press and release sounds, stand-ins for the kitchen's and the
// station's step scripts (they record the steps called on them), and a finger
// driven in world units.

#include "../engine/Fixture.h"

#include "core/GameManager.h"
#include "core/Utilities.h"
#include "effects/EffectScripts.h"
#include "engine/input/Viewport.h"
#include "input/InputScripts.h"

#include "TestClips.h"

#include <string>
#include <vector>

namespace pk::test {

/// Records every step called on it, as "Step" or "Step(argument name)".
struct StepRecorder : Script {
    std::vector<std::string> calls;
    template <std::size_t I> void step(SceneObject* argument);
};

inline constexpr const char* kStepNames[] = {
    "Yeast",           "Flour",        "Salt",      "Oil",          "WaterJug",      "TableNapkin",
    "BowlNapkin",      "PouringDough", "DoughBowl", "FlattenDough", "KittyMould",    "HeartMould",
    "StarMould",       "Tomato",       "Onion",     "Capsicum",     "TomatoCutting", "OnionCutting",
    "CapsicumCutting", "TCP",          "OCP",       "CCP",          "PanLid",        "Pan",
    "Spices",          "MixerBowl",    "PrepRect",  "TakeToMouth",
};

template <std::size_t I> void StepRecorder::step(SceneObject* argument) {
    std::string call = kStepNames[I];
    if (argument) call += "(" + argument->name() + ")";
    calls.push_back(call);
}

/// The stand-ins' types live in a registry of their own, so the game's real
/// scripts in the shared registry are left alone.
inline const ScriptRegistry& standIns() {
    static ScriptRegistry registry = [] {
        ScriptRegistry r;
        for (const char* holder : {"CreatingElements", "PreppingPizza"}) {
            auto b = r.add<StepRecorder>(holder);
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                (b.method(kStepNames[I], &StepRecorder::step<I>), ...);
            }
            (std::make_index_sequence<std::size(kStepNames)>());
        }
        return r;
    }();
    return registry;
}

class InputFixture : public EngineFixture {
protected:
    InputFixture() {
        registerEffectScripts(ScriptRegistry::shared());
        registerInputScripts(ScriptRegistry::shared());
        GameManager::resetForTests();
        useScene("Fixture");
    }

    /// A fresh scene named `name` with the two pointer sounds, the ketchup's
    /// rub and both step holders.
    void useScene(const std::string& name) {
        engine.setScene(std::make_unique<Scene>(name, engine.clock()));
        for (const char* s : {"mouseDown_s", "mouseUp_s", "rolling_s"}) {
            scene().create(s).sound = SoundSource{};
            scene().find(s).sound->clip = s;
        }
        for (const char* holder : {"CreatingElements", "PreppingPizza"})
            scene().create(holder).attach(standIns().find(holder)->create());
    }

    SceneObject& spriteAt(const std::string& name, Vec2 at, Vec2 size = {1, 1}) {
        SceneObject& o = scene().create(name);
        o.setLocalPosition({at.x, at.y, 0});
        o.sprite = Sprite{};
        o.sprite->size = size;
        return o;
    }
    /// An object offered the way the scenes do: pulse, then drag; started.
    SceneObject& offered(const std::string& name, Vec2 at, int order = 3) {
        SceneObject& o = spriteAt(name, at);
        o.sprite->order = order;
        Utilities::Instance().addScaleBtn(name);
        Utilities::Instance().addDrag(name);
        frames(1);
        return o;
    }
    /// The steps called on the holder so far.
    const std::vector<std::string>& steps(const char* holder = "CreatingElements") {
        return static_cast<StepRecorder*>(scene().find(holder).getByType(holder))->calls;
    }
    bool played(const char* sound) { return scene().find(sound).sound->playing; }
    bool draggable(const SceneObject& o) const { return o.getByType("mopcDrag") != nullptr; }

    TestClips clips{engine, {"mouseDown_s", "mouseUp_s"}};

    Vec2 px(Vec2 world) { return engine.camera().worldToScreen(world); }
    void press(Vec2 world) {
        engine.pointer().press(px(world));
        frames(1);
    }
    void moveTo(Vec2 world) {
        engine.pointer().moveTo(px(world));
        frames(1);
    }
    void release() {
        engine.pointer().release();
        frames(1);
    }
};

inline void expectNear(Vec3 actual, Vec3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

} // namespace pk::test
