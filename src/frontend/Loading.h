#pragma once
// The short stop between the level map and the restaurant: shows the prepared
// interstitial, and 2.5 s later (ad or no ad) prepares the next one and opens
// the scene GameManager.sceneToLoad names (the map when none is named).

#include "engine/scene/Script.h"

namespace pk {

class Loading : public Script {
public:
    void start() override;
    void ChangeLevel();
};

} // namespace pk
