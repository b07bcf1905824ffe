#pragma once
// The customer's patience: counts the waiting time down while
// GameManager.timePass is true, shows the share left on its own fill image,
// ticks in the last 20 s and sends the customer away when the time is up.
// Not the price of the pizza (that reads GameManager.servedTime, written here).

#include "engine/scene/Script.h"

namespace pk {

class TimeScript : public Script {
public:
    SceneObject* timeBar = nullptr; ///< its own object, whose fill image is the bar
    float maxTime = 120;            ///< seconds; each customer sets 120 again
    float timeLeft = 0;             ///< seconds; may end slightly below 0

    void start() override;
    void update() override;
    void ResetTime();
};

} // namespace pk
