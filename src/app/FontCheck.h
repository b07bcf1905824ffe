#pragma once
// The start-up check that the game's font opens: without it every text is missing,
// the grown-ups' gate's number words included, so a run without one never starts.

#include <string>

namespace pk {

class Settings;

/// The font file the renderer will use; throws SettingsError naming the settings file
/// and the key 'font' when the named font is missing or cannot be opened, or when no
/// font is found at all.
std::string checkedFont(const Settings& settings, const std::string& dataDir);

} // namespace pk
