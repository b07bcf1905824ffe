#pragma once
// A plain second splash: 6 s after it starts it opens the main menu. The app
// opens at the logo splash (Splash) instead; this one is kept for scenes that
// want a quiet pause before the menu.

#include "engine/scene/Script.h"

namespace pk {

class SplashScript : public Script {
public:
    void start() override;
    void OpenMainMenu();
};

} // namespace pk
