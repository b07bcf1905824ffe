#pragma once
// The few game-side doors the QA harness needs: GameManager fields by name,
// Utilities operations by name, and screenshots. The game fills them in when
// it registers; an empty hook makes the harness report "no game hooks".
// Not a scripting API for the game itself: only the harness calls these.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pk {

struct HarnessHooks {
    /// The field's value as text; nullopt when the game has no field of that name.
    std::function<std::optional<std::string>(const std::string& name)> getField;
    /// Sets a field from text; throws (std::invalid_argument) for an unknown
    /// field or a value that does not fit it.
    std::function<void(const std::string& name, const std::string& value)> setField;
    /// Every field with its value, for `dump`.
    std::function<std::vector<std::pair<std::string, std::string>>()> allFields;
    /// Calls the Utilities operation `operation`; its result as text when it has
    /// one. Throws when the operation is unknown or fails.
    std::function<std::optional<std::string>(const std::string& operation,
                                             const std::vector<std::string>& args)>
        util;
    /// Writes the current frame to `path` (PNG); false when it could not.
    std::function<bool(const std::string& path)> screenshot;
    /// Rasterises one SVG file to a PNG `width` pixels wide (0: its own size); false
    /// with the reason in `error` when it could not.
    std::function<bool(const std::string& svg, const std::string& png, int width,
                       std::string& error)>
        picture;
    /// Called after every frame the harness runs, with the milliseconds it took
    /// (--frame-log draws and logs it there).
    std::function<void(double updateMs)> frameDone;
};

/// The hooks of this program. Inline so the game's registration code, which
/// links below the app, can fill them in.
inline HarnessHooks& harnessHooks() {
    static HarnessHooks hooks;
    return hooks;
}

} // namespace pk
