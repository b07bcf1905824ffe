#pragma once
// The debug log: lines for developers and the QA harness, never for players.
// On the desktop they go to stderr; listeners (the harness) may watch them.
// Not for errors a player must see: the game shows those itself.

#include <functional>
#include <string>
#include <string_view>

namespace pk::log {

enum class Level { Debug, Info, Warn, Error };

using Listener = std::function<void(Level, std::string_view line)>;

void write(Level level, std::string_view line);
inline void debug(std::string_view line) {
    write(Level::Debug, line);
}
inline void info(std::string_view line) {
    write(Level::Info, line);
}
inline void warn(std::string_view line) {
    write(Level::Warn, line);
}
inline void error(std::string_view line) {
    write(Level::Error, line);
}

/// Adds a listener that sees every later line; returns a handle for removeListener.
int addListener(Listener listener);
void removeListener(int handle);

/// Turns the stderr copy off (unit tests that provoke errors on purpose).
void setEcho(bool on);

/// Number of Error lines written since start (the runner's error count).
int errorCount();

} // namespace pk::log
