#pragma once
// The grown-ups' three volumes: music, effects and voice, each in steps 0..4
// kept in the progress store (full until set). Every clip belongs to one group
// by its name; the audio plays it at its group's level over its own volume.

#include "core/Progress.h"

#include <string>

namespace pk {
class SceneServices;
}

namespace pk::volumes {

enum class Group { Music, Effects, Voice };

/// The group a clip plays in: the menu and level music, the spoken lines, or
/// every other sound.
Group groupOf(const std::string& clip);
/// The stored step of a group, 0..kVolumeSteps.
int step(const SceneServices& services, Group group);
/// Stores a group's step (clamped) and applies every group at once.
void setStep(SceneServices& services, Group group, int step);
/// The gain a step stands for: 0 silent .. 1 full, evenly louder to the ear.
float gainOfStep(int step);
/// Makes the engine's audio follow the stored steps.
void apply(const SceneServices& services);

} // namespace pk::volumes
