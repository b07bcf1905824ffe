/*
 * Passes the object's own name to Utilities, so that name picks both the particles and the sound.
 */
#include "Sparkle.h"

#include "core/Utilities.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace pk {

void ExampleSparkle::Sparkle() {
    Utilities& u = Utilities::Instance();
    u.playParticle(object().name());
    u.playSound(object().name());
    log::info("ExampleSparkle: sparkle");
}

} // namespace pk
