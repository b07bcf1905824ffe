#pragma once
// A touch on something that is not the step (the mascot, a customer, the chef)
// answered for fun: its giggle and a squish (effects/Squish.h). It starts no
// step, holds no touch and leaves a scale another script set mid-squish alone.

#include "engine/base/Math.h"
#include "engine/scene/Script.h"

#include <string>

namespace pk {

class SceneObject;

class TouchReaction : public Script {
public:
    std::string sound;           ///< the sound object to play; empty: this object's own
    SceneObject* part = nullptr; ///< what squishes; none: this object

    void onPointerDown(const PointerEvent& e) override;
    void update() override;

    bool squishing() const { return m_left > 0; }

private:
    SceneObject& squished() const;
    float m_left = 0; ///< seconds of game time
    Vec3 m_rest{1, 1, 1};
    Vec3 m_set{1, 1, 1}; ///< the scale put on last, to notice another's
};

} // namespace pk
