#pragma once
// Runs the window's frames until one says to stop. On the desktop a plain loop
// that sleeps between frames as told; in a browser page the page must never
// block, so the browser calls one frame per animation frame instead and this
// call does not return (what it was called with stays alive for the loop).

#include <functional>

namespace pk {

/// Calls frame() until it returns false; between frames, on the desktop, pace().
void runMainLoop(const std::function<bool()>& frame, const std::function<void()>& pace);

/// The first frame is on the screen: a page takes its loading bar away. Nothing on the desktop.
void firstFrameShown();

/// The game is over with this exit status (not 0: it refused to start): a page says so
/// in place of the game, which is still there. Nothing on the desktop.
void gameEnded(int status);

} // namespace pk
