#include "input/mouseinput.h"

#include "core/Utilities.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "input/PointerWorld.h"

#include <utility>

namespace pk {

void mouseinput::start() {
    // A finger already down when the component starts did not go down now.
    m_wasHeld = Engine::current()->pointer().held();
}

void mouseinput::update() {
    object().setWorldPosition(pointerWorld(scene(), Distance));
    bool held = Engine::current()->pointer().held();
    bool wasHeld = std::exchange(m_wasHeld, held);
    if (held && !wasHeld) Utilities::Instance().playParticle("particles");
    if (!held && wasHeld) Utilities::Instance().stopParticle("particles");
}

} // namespace pk
