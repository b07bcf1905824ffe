/*
 * Wiggles a toy from the press on and puts it back at rest on release. The resting pose is
 * recorded once, by whichever of update and onPointerDown comes first, and both the swing and the
 * release work from that record. A press sets the time left, update uses it up and a release cuts
 * it short.
 */
#include "gifts/ToysBehaviour.h"

#include "core/Utilities.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace pk {

void ToysBehaviour::update() {
    // The toy is enabled once it has come out of the chest: that is its rest pose.
    if (!m_recorded) recordPose();
    if (m_wiggleLeft <= 0) return;
    m_wiggleLeft = std::max(0.0f, m_wiggleLeft - deltaTime());
    // The swing is added to the recorded rotation, not the current one, so the angles do not pile
    // up from frame to frame.
    Vec3 rest = objectRotation.toEuler();
    object().setLocalEuler({rest.x, rest.y, rest.z + wiggle::swing(m_wiggleLeft)});
}

void ToysBehaviour::onPointerDown(const PointerEvent&) {
    if (!m_recorded) recordPose();
    Utilities::Instance().playSound(object());
    m_wiggleLeft = kWiggleSeconds;
}

void ToysBehaviour::onPointerUp(const PointerEvent&) {
    Utilities& u = Utilities::Instance();
    const std::string& name = object().name();
    u.stopTween(name);
    // Without this the next update would turn the toy away from the pose restored below.
    m_wiggleLeft = 0;
    u.changeRotation(name, 0, 0, 0);
    SceneObject& o = object();
    o.setWorldPosition(objectPosition);
    o.setLocalScale(objectSize);
    o.setLocalRotation(objectRotation);
}

void ToysBehaviour::recordPose() {
    SceneObject& o = object();
    objectPosition = o.worldPosition();
    objectSize = o.localScale();
    objectRotation = o.localRotation();
    m_recorded = true;
}

} // namespace pk
