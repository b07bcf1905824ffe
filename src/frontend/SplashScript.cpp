/*
 * Waits 6 s through invoke(), which names OpenMainMenu, then requests "MainMenu".
 */
#include "frontend/SplashScript.h"

#include "engine/scene/SceneServices.h"

namespace pk {

void SplashScript::start() {
    invoke("OpenMainMenu", 6.0f);
}

void SplashScript::OpenMainMenu() {
    services().requestScene("MainMenu");
}

} // namespace pk
