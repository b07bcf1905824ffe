#include "app/MainLoop.h"

#include "app/WindowHost.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>

// The page's side (src/engine/platform/web/library.js).
extern "C" void pk_web_first_frame();
extern "C" void pk_web_next_frame();
extern "C" void pk_web_game_ended(int status);
#endif

namespace pk {

#ifdef __EMSCRIPTEN__
void runMainLoop(WindowHost& host) {
    // The browser paces the frames: between two, this call gives the page back to the
    // browser until its next animation frame (none come while the tab is hidden). The
    // call and its callers are resumed where they were (asyncify, tools/web/page.cmake).
    // A page may never block, so events are only polled.
    while (host.turn(0))
        pk_web_next_frame();
}

void firstFrameShown() {
    pk_web_first_frame();
}

bool hiddenMeansAway() {
    EmscriptenVisibilityChangeEvent status{};
    return emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.hidden;
}

void gameEnded(int status) {
    pk_web_game_ended(status);
}
#else
void runMainLoop(WindowHost& host) {
    // In the background nothing needs drawing: wait for events instead of spinning.
    // Not paced after a turn in the background (its wait paces) or without a scene.
    constexpr int kBackgroundWaitMs = 100;
    while (host.turn(host.inBackground() ? kBackgroundWaitMs : 0))
        if (host.drawing()) host.pacer().waitForNextFrame();
}

void firstFrameShown() {}

bool hiddenMeansAway() {
    return false;
}

void gameEnded(int /*status*/) {}
#endif

} // namespace pk
