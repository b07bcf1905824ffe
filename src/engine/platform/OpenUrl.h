#pragma once
// Opening a web page in the system browser (store page, privacy policy). Only plain http(s)
// addresses are ever opened; anything else is refused and logged. Listeners let the QA
// harness see what the game asked for, and headless runs record instead of launching.

#include <functional>
#include <string_view>

namespace pk {

/// Opens url when it is an http:// or https:// address with a host and no spaces, control
/// or non-ASCII characters; returns false (and logs a warning) otherwise or when the system
/// could not open it.
bool openUrl(std::string_view url);

/// Called with every valid address the game asks to open, before it is opened (or recorded).
/// Returns a handle for removeUrlListener.
int addUrlListener(std::function<void(std::string_view url)> listener);
void removeUrlListener(int handle);

/// Off: valid addresses are logged as "opened <url>" and passed to the listeners, but no
/// browser is launched (headless runs and tests). On by default.
void setUrlOpeningEnabled(bool enabled);

} // namespace pk
