#include "frontend/Splash.h"

#include "core/Utilities.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "frontend/SoundSetting.h"

namespace pk {

void Splash::start() {
    // The whole design area fills the screen; the engine always stretches it
    // to the window, so the camera only needs its zoom back at 1.
    if (SceneObject* camera = scene().camera()) camera->camera->zoom = 1;
    sound::apply(services()); // the first sound of a run is the doink below
    PK_START(LogoAction());
}

Sequence Splash::LogoAction() {
    Utilities& u = Utilities::Instance();
    co_await wait(0.1f);

    u.moveWithTime("Logo", u.getXPos("Logo"), -2.38f, false, 0.4f, "linear", "none");
    u.playSound("doink");
    co_await wait(0.4f);

    u.scaleWithTime("Logo", u.getXScale("Logo"), 0.5f, true, 0.2f, "linear", "none");
    co_await wait(0.2f);

    u.scaleWithTime("Logo", u.getXScale("Logo"), 0.6f, true, 0.2f, "linear", "none");
    co_await wait(2.0f);

    OpenMainMenu();
}

void Splash::OpenMainMenu() {
    services().requestScene("Policies");
}

} // namespace pk
