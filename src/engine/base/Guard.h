#pragma once
// The error guard around every handler the engine calls: a pointer event, a
// per-frame step, one resume of a sequence, a delayed call, a tween completion,
// a button call, an animation event. An exception ends that handler only; it is
// logged as "error in <Script>.<handler>: <message>" and the frame goes on.

#include "engine/platform/Log.h"

#include <exception>
#include <string>
#include <string_view>

namespace pk {

/// Logs the error the way every handler failure is reported.
inline void reportHandlerError(std::string_view script, std::string_view handler,
                               std::string_view message) {
    std::string line = "error in ";
    line.append(script).append(".").append(handler).append(": ").append(message);
    log::error(line);
}

/// Runs fn; returns false when it threw (and the error was logged).
template <class F> bool guarded(std::string_view script, std::string_view handler, F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        reportHandlerError(script, handler, e.what());
    } catch (...) {
        reportHandlerError(script, handler, "unknown error");
    }
    return false;
}

} // namespace pk
