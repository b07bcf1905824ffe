#pragma once
// A toy out of a chest: a press plays its sound and wiggles it about z, the
// release snaps it back to the pose it had when it was first shown. No drag.
// Disabled in the scene until its toy is shown; the pose is taken on the first
// frame it runs enabled (not at start: disabled scripts start too).

#include "engine/base/Math.h"
#include "engine/scene/Script.h"
#include "gifts/Wiggle.h"

namespace pk {

class ToysBehaviour : public Script {
public:
    Vec3 objectPosition; ///< world position at rest
    Vec3 objectSize;     ///< local scale at rest
    Quat objectRotation; ///< local rotation at rest

    static constexpr float kWiggleSeconds = wiggle::kSeconds;

    void update() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

    bool poseRecorded() const { return m_recorded; }
    bool wiggling() const { return m_wiggleLeft > 0; }

private:
    void recordPose();
    bool m_recorded = false;
    float m_wiggleLeft = 0; ///< seconds of game time
};

} // namespace pk
