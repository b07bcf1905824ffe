#pragma once
// Example: a sequence that moves, turns and squashes its object with typed tween
// requests, waiting for each, then calls a method when the last motion ends.

#include "engine/scene/Script.h"

namespace pk {

class ExampleTweenSequence : public Script {
public:
    void start() override;
    void Landed(); ///< the last motion's completion call

    float hop = 2; ///< how far right it travels, in world units

private:
    Sequence Steps();
};

} // namespace pk
