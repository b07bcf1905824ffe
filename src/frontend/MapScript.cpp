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
    // After the buttons are sure to come: the marks and the pulse only decorate.
    markPassed(passed);
}

// The levels 1 .. `passed` show their mark, and the one after them, when open,
// pulses. The stored value is the last level passed: the ones before it were
// passed on the way there. A value out of range marks and pulses nothing, as it
// opens nothing.
void MapScript::markPassed(int passed) {
    if (passed < 0 || passed > kLevelCount) passed = -1;
    Utilities& u = Utilities::Instance();
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        SceneObject& b = button(Buttons[i]);
        const int level = static_cast<int>(i) + 1;
        for (std::size_t c = 0; c < b.childCount(); ++c) {
            SceneObject& child = b.child(c);
            if (child.tag() == kPassTag) u.SpriteEnableDisable(child, level <= passed);
        }
        if (level != passed + 1) continue;
        bool open = true;
        for (std::size_t c = 0; c < b.childCount(); ++c)
            if (b.child(c).tag() == kLockTag && u.isSpriteEnabled(b.child(c))) open = false;
        if (open) u.addGentlePulse(b.name(), kPulseGrow, kPulseSeconds);
    }
}

void MapScript::openButton(SceneObject& b) {
    Utilities& u = Utilities::Instance();
    for (std::size_t c = 0; c < b.childCount(); ++c) {
        SceneObject& child = b.child(c);
        // A pass mark is shown by whether the level was passed, not by its being open.
        if (child.tag() == kPassTag) continue;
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
