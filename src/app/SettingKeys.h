#pragma once
// The one table of the settings the game knows: start-up refuses a settings
// file with any other key (a misspelt key would otherwise be ignored without a
// word), and docs/settings.md lists the same keys, which a test holds to.

#include <span>
#include <string_view>

namespace pk {

class Settings;

struct KnownSetting {
    std::string_view key;     ///< dotted, as Settings takes it
    std::string_view meaning; ///< one line, as docs/settings.md says it
};

/// Every setting the game reads, in the order docs/settings.md lists them.
std::span<const KnownSetting> knownSettings();

/// Throws SettingsError naming the file and the first key of `settings` that
/// is not in the table.
void refuseUnknownSettings(const Settings& settings);

} // namespace pk
