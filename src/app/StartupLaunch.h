#pragma once
// How the start-up work that goes on beside SDL's start is run: on a worker
// thread; in a browser page, which has one thread, when its result is asked for.

#include <future>

namespace pk {

#ifdef __EMSCRIPTEN__
inline constexpr std::launch kStartupLaunch = std::launch::deferred;
#else
inline constexpr std::launch kStartupLaunch = std::launch::async;
#endif

} // namespace pk
