#pragma once
// The dissolve effect, done on the CPU so every back end shows the same thing:
// a cloudy noise decides which pixels go first, and a warm glowing rim runs
// along the edge of what is left (a plain fade would not read as "dissolving").
// Amounts are drawn in kDissolveSteps steps so each step can be cached.

#include <SDL.h>

namespace pk {

inline constexpr int kDissolveSteps = 32;

/// The step to draw `amount` (0 whole .. 1 gone) at: 0 only for whole, kDissolveSteps
/// only for gone, so a dissolve just begun or nearly done still shows.
int dissolveStep(float amount);

/// Eats the picture in `s` (kPixelFormat, straight alpha) away to `step`. The
/// noise is laid over the picture's own size, so it looks alike at any resolution,
/// and evened out so that step k of n clears about k/n of the visible pixels.
void dissolve(SDL_Surface* s, int step);

} // namespace pk
