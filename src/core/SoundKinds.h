#pragma once
// How the game's clips are mixed: which group each is in (the menu music, the
// voice lines with guide sentences before praise, every other clip an effect;
// voice lines in other languages keep their line's name as a prefix), and the
// soft tap that answers a touch nothing else answers.

#include "engine/audio/SoundGroup.h"

#include <string>

namespace pk {

class Audio;

SoundKind soundKindOf(const std::string& clip);

/// Tells `audio` the groups and the touch sound.
void setUpMix(Audio& audio);

} // namespace pk
