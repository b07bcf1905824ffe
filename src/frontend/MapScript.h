#pragma once
// The level map: opens the levels up to one past the last one passed, and a second
// later lets exactly the buttons without a visible padlock be pressed (the padlock
// is the truth). Passed levels show their mark, the next one pulses gently. Also
// the ways to the menu and the gift room.

#include "engine/scene/Script.h"

#include <string_view>
#include <vector>

namespace pk {

class MapScript : public Script {
public:
    /// The level buttons, level 1 first. Each one's child tagged "locks" is its
    /// padlock, the child tagged "passMark" the mark of a passed level; its other
    /// children are shown when the level opens.
    std::vector<SceneObject*> Buttons;

    static constexpr std::string_view kLockTag = "locks";
    static constexpr std::string_view kPassTag = "passMark";
    static constexpr float kPulseGrow = 0.08f;   ///< the next level's pulse: 8% bigger
    static constexpr float kPulseSeconds = 1.6f; ///< each way, game time (0.8 s at time scale 2)

    void start() override;
    /// Enables each button whose padlock is hidden, disables the others (1 s after start).
    void EnableButtons();
    void OpenMenu();      ///< the menu button: "MainMenu" after 0.5 s
    void OpenGiftScene(); ///< the gift button: "GiftScene" after 0.5 s
    void LoadMenu();
    void LoadGiftScene();

private:
    void openButton(SceneObject& button);
    void markPassed(int passed);
};

} // namespace pk
