#pragma once
// An engine with the effect components registered and helpers for objects with
// a sprite; frames are 1/60 s, so 30 frames are half a second of game time.

#include "../engine/Fixture.h"

#include "core/GameManager.h"
#include "effects/EffectScripts.h"

namespace pk::test {

class EffectFixture : public EngineFixture {
protected:
    EffectFixture() {
        registerEffectScripts(ScriptRegistry::shared());
        GameManager::resetForTests();
    }
    SceneObject& spriteAt(const std::string& name, Vec3 position, SceneObject* parent = nullptr) {
        SceneObject& o = scene().create(name, parent);
        o.setLocalPosition(position);
        o.sprite = Sprite{};
        return o;
    }
    /// Game seconds as whole frames of 1/60 s.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
};

} // namespace pk::test
