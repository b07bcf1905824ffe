#include "frontend/Policies.h"

#include "engine/Engine.h"
#include "engine/platform/Settings.h"
#include "frontend/ParentGate.h"
#include "frontend/SoundSetting.h"

namespace pk {

void Policies::start() {
    sound::apply();
}

void Policies::PlayFunction() {
    Engine::current()->requestScene("MainMenu");
}

void Policies::PolicyFunction() {
    ParentGate::openOutside(Engine::current()->settings().string("urls.privacyPolicy"));
}

} // namespace pk
