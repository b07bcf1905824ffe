#pragma once
// The wobble of a jelly-like blob: every second a new ping-pong scale tween to a
// random shape near 0.44, which replaces the one before. Not the sprite's own
// jelly flag (that wobbles the picture without touching the transform).

#include "engine/scene/Script.h"

namespace pk {

class jellyEffect : public Script {
public:
    void start() override;

private:
    Sequence Wobble();
};

} // namespace pk
