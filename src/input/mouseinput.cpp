#include "input/mouseinput.h"

#include "core/Utilities.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"

#include <utility>

namespace pk {

void mouseinput::start() {
    // A finger already down when the component starts did not go down now.
    m_wasHeld = services().pointerEvent().held;
}

void mouseinput::update() {
    // The finger anywhere on the screen, not only on this object: this frame's
    // pointer as the scene's services hold it.
    const PointerEvent& e = services().pointerEvent();
    object().setWorldPosition(e.worldAt(Distance));
    bool held = e.held;
    bool wasHeld = std::exchange(m_wasHeld, held);
    if (held && !wasHeld) Utilities::Instance().playParticle("particles");
    if (!held && wasHeld) Utilities::Instance().stopParticle("particles");
}

} // namespace pk
