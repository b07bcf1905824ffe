#pragma once
// The first scene of the app: the studio logo drops in with a "doink",
// squashes, springs back, rests, and the policy screen follows.
// Not the second splash (SplashScript), which only waits and opens the menu.

#include "engine/scene/Script.h"

namespace pk {

class Splash : public Script {
public:
    void start() override;
    /// Ends the logo sequence: opens "Policies".
    void OpenMainMenu();

private:
    Sequence LogoAction();
};

} // namespace pk
