#pragma once
// A sparkle under the finger: every frame the object is put `Distance` in front
// of the camera under the finger, and the scene's particle emitter "particles"
// starts when the finger goes down and stops when it lifts (live sparkles fade).

#include "engine/scene/Script.h"

namespace pk {

class mouseinput : public Script {
public:
    void start() override;
    /// Throws LookupError on a press or release when the scene has no "particles".
    void update() override;

    float Distance = 10; ///< world units in front of the camera

private:
    bool m_wasHeld = false;
};

} // namespace pk
