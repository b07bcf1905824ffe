#pragma once
// Runs the window's turns until the game is over: all that differs between the
// desktop and a browser page. On the desktop a plain loop that sleeps between
// frames (and waits for events in the background); in a page the page must
// never block, so the browser paces the turns instead.

namespace pk {

class WindowHost;

/// Turns of `host` until it says the game is over.
void runMainLoop(WindowHost& host);

/// The first frame is on the screen: a page takes its loading bar away. Nothing on the desktop.
void firstFrameShown();

/// Whether the window being hidden means nobody sees it: a page whose tab is not
/// the one shown. On the desktop a minimised window says so itself.
bool hiddenMeansAway();

/// The game is over with this exit status (not 0: it refused to start): a page says so
/// in place of the game, which is still there. Nothing on the desktop.
void gameEnded(int status);

} // namespace pk
