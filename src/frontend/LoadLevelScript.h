#pragma once
// One level button of the map: its level number and targets come from scene
// data (they follow the level table), and a press hands them to the
// restaurant through GameManager and the loading scene.

#include "engine/scene/Script.h"

namespace pk {

class LoadLevelScript : public Script {
public:
    int level = 0;
    int coins = 0;     ///< coin target
    int customers = 0; ///< customer target

    void LoadLevel();
};

} // namespace pk
