#pragma once
// The pause button and its card in a playing scene: game time and sound stand
// still under the card; continue gives back the scene's own time scale, map and
// home leave through the scene's own exits (which clear what leaving clears).
// Under another card or an ad the button is put away and pausing waits.

#include "engine/scene/Script.h"

#include <string>

namespace pk {

class PauseCard : public Script {
public:
    std::string card = "pauseCard";  ///< shown while paused
    std::string button = "pauseBtn"; ///< hidden while paused, under a card or an ad
    std::string exitObject;          ///< the object whose script holds the exits
    std::string exitType;            ///< that script's type
    std::string mapMethod;           ///< its way to the map
    std::string homeMethod;          ///< its way to the main menu

    void start() override;
    void update() override;
    void Pause();
    void Continue();
    void ToMap();
    void ToHome();
    void OnBack();

private:
    void leave(const std::string& method);
    bool m_paused = false;
    bool m_leaving = false; ///< on the way out: the button stays away
    float m_scale = 1;
};

} // namespace pk
