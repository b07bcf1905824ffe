#pragma once
// SDL picks its sample-format converters (plain or SIMD) the first time any
// conversion is built, without a lock: two threads doing their first one at
// once can find none picked yet, and a valid clip then fails to load with "No
// conversion from source format to float available". The game has them picked
// once, on one thread, before the sound device (and its threads) exist.

namespace pk {

/// Has SDL pick its converters now; the first call does it, later ones return.
/// Needs no audio device and no SDL_Init.
void chooseSampleConversions();

} // namespace pk
