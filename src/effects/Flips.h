#pragma once
// Rapid flipping that imitates stirring (FlipX) or rolling (FlipY): the sprite's
// flip is inverted every 0.15 s of game time for as long as the component lives.
// Removing it stops the flipping and leaves the last flip state as it is.

#include "engine/scene/Script.h"

namespace pk {

class FlipX : public Script {
public:
    void start() override;

private:
    Sequence Flip();
};

class FlipY : public Script {
public:
    void start() override;

private:
    Sequence Flip();
};

} // namespace pk
