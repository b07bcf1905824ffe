#include "frontend/SplashScript.h"

#include "engine/Engine.h"

namespace pk {

void SplashScript::start() {
    invoke("OpenMainMenu", 6.0f);
}

void SplashScript::OpenMainMenu() {
    Engine::current()->requestScene("MainMenu");
}

} // namespace pk
