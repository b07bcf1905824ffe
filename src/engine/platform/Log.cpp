#include "engine/platform/Log.h"

#include <SDL_log.h>

#include <map>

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
        // SDL's log goes to stderr on the desktop and to logcat on Android.
        SDL_Log("%s%.*s", prefix[static_cast<int>(level)], static_cast<int>(line.size()),
                line.data());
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
