#include "app/MainLoop.h"

#ifdef __EMSCRIPTEN__
// The page's side (src/engine/platform/web/library.js).
extern "C" void pk_web_first_frame();
extern "C" void pk_web_next_frame();
extern "C" void pk_web_game_ended(int status);
#endif

namespace pk {

#ifdef __EMSCRIPTEN__
void runMainLoop(const std::function<bool()>& frame, const std::function<void()>& /*pace*/) {
    // The browser paces the frames: between two, this call gives the page back to the
    // browser until its next animation frame (none come while the tab is hidden). The
    // call and its callers are resumed where they were (asyncify, tools/web/page.cmake).
    while (frame())
        pk_web_next_frame();
}

void firstFrameShown() {
    pk_web_first_frame();
}

void gameEnded(int status) {
    pk_web_game_ended(status);
}
#else
void runMainLoop(const std::function<bool()>& frame, const std::function<void()>& pace) {
    while (frame())
        pace();
}

void firstFrameShown() {}

void gameEnded(int /*status*/) {}
#endif

} // namespace pk
