#pragma once
// Rapid flipping that imitates stirring (FlipX) or rolling (FlipY): the sprite's
// flip is inverted every 0.15 s of game time for as long as the component lives.
// Removing it stops the flipping and leaves the last flip state as it is.

#include "engine/scene/Script.h"

namespace pk {

struct Sprite;

// What both flips share: the loop that inverts one of the sprite's flips.
class Flipping : public Script {
protected:
    Sequence flipping(bool Sprite::*flip);
};

class FlipX : public Flipping {
public:
    void start() override;

private:
    Sequence Flip();
};

class FlipY : public Flipping {
public:
    void start() override;

private:
    Sequence Flip();
};

} // namespace pk
