#pragma once
// Example: particles and sound. A button calls Sparkle(): the object's
// emitters burst and its sound plays, through Utilities like any game script.

#include "engine/scene/Script.h"

namespace pk {

class ExampleSparkle : public Script {
public:
    void Sparkle();
};

} // namespace pk
