#pragma once
// The big chest of the gift room: its open and close animations call these to
// play the matching clip on the chest's own sound source. Nothing else.

#include "engine/scene/Script.h"

#include <string>

namespace pk {

class TreasureScript : public Script {
public:
    std::string openingSound; ///< clip name
    std::string closingSound; ///< clip name

    /// Animation event of the opening clip.
    void PlayTreasureOpeningSound();
    /// Animation event of the closing clip.
    void PlayTreasureClosingSound();

private:
    void play(const std::string& clip);
};

} // namespace pk
