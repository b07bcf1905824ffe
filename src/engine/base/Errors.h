#pragma once
// Errors a script step can raise. The engine's guard catches them, logs
// "error in <Script>.<handler>: <message>" and goes on with the next frame.

#include <stdexcept>
#include <string>

namespace pk {

/// No active object has the name: "no active object named 'x'".
struct LookupError : std::runtime_error {
    explicit LookupError(const std::string& name)
        : std::runtime_error("no active object named '" + name + "'") {}
};

/// The object lacks the part an operation needs: "'x' has no sprite".
struct MissingPartError : std::runtime_error {
    MissingPartError(const std::string& name, const std::string& part)
        : std::runtime_error("'" + name + "' has no " + part) {}
};

} // namespace pk
