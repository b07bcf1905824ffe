#pragma once
// The sound on/off switch of the main menu, remembered in the progress store
// under "SoundOn" (sound is on until a player turns it off). Off mutes the
// engine's audio as a whole, so every sound of every scene goes quiet at once.
// Not a volume control: sources keep playing and advancing, unheard.

#include "core/Progress.h"

namespace pk {
class SceneServices;
}

namespace pk::sound {

inline constexpr progress::Key SoundOn{"SoundOn", 1};

/// The stored switch; on when it was never set.
bool isOn(const SceneServices& services);
/// Stores the switch and applies it at once.
void setOn(SceneServices& services, bool on);
/// Makes the engine's audio follow the stored switch (each scene start: the
/// audio may have been replaced, and a run may begin in any scene).
void apply(const SceneServices& services);

} // namespace pk::sound
