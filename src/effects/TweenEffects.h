#pragma once
// Effects that are one looping tween: the pulse that invites a press, the bobbing
// hint arrow, the tightening twist and the flower's sway. Each issues its request
// when it starts; the tween then belongs to the object, not to the component, so
// removing the component leaves it running (stop it with Utilities::stopTween).

#include "engine/scene/Script.h"

namespace pk {

/// Pulses between the object's local scale at start and `grow` more on x and y:
/// springy by default (what is offered next), smooth and slow when `gentle`
/// (the map's next level: a quiet "here").
class ScalingEffect : public Script {
public:
    float grow = 0.1f;
    float seconds = 0.5f; ///< one way
    bool gentle = false;

    void start() override;
};

/// Bobs the object between its world position at start and 0.2 lower (z 0).
class DownIndEffect : public Script {
public:
    void start() override;
};

/// Twists the object between its world z angle at start and 25 degrees more.
class screwTightEffect : public Script {
public:
    void start() override;
};

/// Sways the object found by this object's name to local z -1 degree and back.
/// By name on purpose: with two objects of one name only the one the lookup finds sways.
class flowerBailsWave : public Script {
public:
    void start() override;
};

} // namespace pk
