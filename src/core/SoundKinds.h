#pragma once
// Which group each of the game's clips is mixed in: the menu music, the voice
// lines (guide sentences before praise) and every other clip as an effect.
// Voice lines in other languages keep their line's name as a prefix.

#include "engine/audio/SoundGroup.h"

#include <string>

namespace pk {

SoundKind soundKindOf(const std::string& clip);

} // namespace pk
