#pragma once
// Fades the raw cheese out while the pizza bakes: added to the cheese layer when
// the bake starts, it takes 0.01 alpha off every 0.03 s (about 3 s from alpha 1).
// Stops when the sprite is gone or hidden: a hidden cheese was put away by the
// restaurant's reset, which gives it back its full alpha for the next pizza.

#include "engine/scene/Script.h"

namespace pk {

class FadeOutCheese : public Script {
public:
    void start() override;

private:
    Sequence Fade();
};

} // namespace pk
