/*
 * Applies the stored sound switch on start and offers two exits: "MainMenu", or the policy page by
 * way of ParentGate::openOutside.
 */
#include "frontend/Policies.h"

#include "engine/platform/Settings.h"
#include "engine/scene/SceneServices.h"
#include "frontend/ParentGate.h"
#include "frontend/SoundSetting.h"

namespace pk {

void Policies::start() {
    sound::apply(services());
}

void Policies::PlayFunction() {
    services().requestScene("MainMenu");
}

void Policies::PolicyFunction() {
    ParentGate::openOutside(scene(), services().settings().string("urls.privacyPolicy"));
}

} // namespace pk
