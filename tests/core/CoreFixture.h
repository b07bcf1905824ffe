#pragma once
// An engine with a scene built in code for the core's tests: a fresh GameManager
// record, and plain stand-ins for the components Utilities adds by type name
// (drag, pulse, hint arrow) when the real ones are not registered.

#include "../engine/Fixture.h"
#include "core/GameManager.h"
#include "core/Utilities.h"
#include "engine/scene/Script.h"
#include "engine/scene/ScriptRegistry.h"

namespace pk::test {

struct ComponentStandIn : Script {};

inline void registerComponentStandIns() {
    ScriptRegistry& r = ScriptRegistry::shared();
    for (const char* name : {"mopcDrag", "ScalingEffect", "DownIndEffect"})
        if (!r.find(name)) r.add<ComponentStandIn>(name);
}

class CoreFixture : public EngineFixture {
protected:
    CoreFixture() {
        GameManager::resetForTests();
        registerComponentStandIns();
    }
    Utilities& u = Utilities::Instance();

    /// A top-level object at (x, y, z) with a 1x1 sprite.
    SceneObject& sprite(const std::string& name, Vec3 at = {}) {
        SceneObject& o = scene().create(name);
        o.setLocalPosition(at);
        o.sprite = Sprite{};
        return o;
    }
    SceneObject& sound(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& o = scene().create(name, parent);
        o.sound = SoundSource{};
        o.sound->clip = name;
        return o;
    }
};

} // namespace pk::test
