#include "frontend/MapScript.h"

#include "core/Progress.h"
#include "core/Utilities.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneServices.h"
#include "frontend/SoundSetting.h"
#include "rules/Levels.h"

#include <stdexcept>

namespace pk {
namespace {

SceneObject& button(SceneObject* b) {
    if (!b) throw std::runtime_error("MapScript.Buttons holds an empty reference");
    return *b;
}

} // namespace

void MapScript::start() {
    services().setTimeScale(2);
    sound::apply(services());
    int passed = progress::get(services().store(), progress::LevelCompletedNo);
    std::size_t count = Buttons.size();
    if (passed >= 0 && passed < kLevelCount) {
        // The bound is read again for every button, as the store might change under us;
        // a scene with fewer buttons than levels opens what it has.
        for (std::size_t i = 0;
             i < count &&
             static_cast<int>(i) <= progress::get(services().store(), progress::LevelCompletedNo);
             ++i)
            openButton(button(Buttons[i]));
    } else if (passed == kLevelCount) {
        for (SceneObject* b : Buttons)
            openButton(button(b));
    }
    // Any other stored value (damaged or from a later version) opens nothing.
    invoke("EnableButtons", 1.0f);
}

void MapScript::openButton(SceneObject& b) {
    Utilities& u = Utilities::Instance();
    for (std::size_t c = 0; c < b.childCount(); ++c) {
        SceneObject& child = b.child(c);
        u.SpriteEnableDisable(child, child.tag() != kLockTag);
    }
}

void MapScript::EnableButtons() {
    Utilities& u = Utilities::Instance();
    for (SceneObject* p : Buttons) {
        SceneObject& b = button(p);
        for (std::size_t c = 0; c < b.childCount(); ++c) {
            SceneObject& child = b.child(c);
            if (child.tag() == kLockTag) u.buttonEnableDisable(b, !u.isSpriteEnabled(child));
        }
    }
}

void MapScript::OpenMenu() {
    invoke("LoadMenu", 0.5f);
}

void MapScript::OpenGiftScene() {
    invoke("LoadGiftScene", 0.5f);
}

void MapScript::LoadMenu() {
    services().requestScene("MainMenu");
}

void MapScript::LoadGiftScene() {
    services().requestScene("GiftScene");
}

} // namespace pk
