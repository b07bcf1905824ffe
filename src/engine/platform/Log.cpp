#include "engine/platform/Log.h"

#include <SDL_log.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <map>
#include <string>

namespace pk::log {
namespace {

struct State {
    std::map<int, Listener> listeners;
    int nextHandle = 1;
    int errors = 0;
    bool echo = true;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void write(Level level, std::string_view line) {
    State& s = state();
    if (level == Level::Error) ++s.errors;
    if (s.echo) {
        static constexpr const char* prefix[] = {"", "", "warning: ", "error: "};
#ifdef __EMSCRIPTEN__
        // In a page, each level goes to the browser console's own: an error shows as one.
        static constexpr int flags[] = {EM_LOG_CONSOLE, EM_LOG_CONSOLE,
                                        EM_LOG_CONSOLE | EM_LOG_WARN,
                                        EM_LOG_CONSOLE | EM_LOG_ERROR};
        const std::string text = prefix[static_cast<int>(level)] + std::string(line);
        emscripten_log(flags[static_cast<int>(level)], "%s", text.c_str());
#else
        // SDL's log goes to stderr on the desktop and to logcat on Android.
        SDL_Log("%s%.*s", prefix[static_cast<int>(level)], static_cast<int>(line.size()),
                line.data());
#endif
    }
    // Copy first: a listener may remove itself while we iterate.
    auto listeners = s.listeners;
    for (auto& [handle, listener] : listeners)
        listener(level, line);
}

int addListener(Listener listener) {
    State& s = state();
    s.listeners.emplace(s.nextHandle, std::move(listener));
    return s.nextHandle++;
}

void removeListener(int handle) {
    state().listeners.erase(handle);
}

void setEcho(bool on) {
    state().echo = on;
}

int errorCount() {
    return state().errors;
}

} // namespace pk::log
