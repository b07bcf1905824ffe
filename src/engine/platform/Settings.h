#pragma once
// The game's fixed settings (store and policy addresses, ad and analytics ids, font): read
// once at start from data/settings.json, with an optional second file that replaces only the
// keys it names. Not for progress (ProgressStore) or anything changed while the game runs.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

/// A settings file or lookup that cannot be used; the message names the file and the key,
/// e.g. "settings.json: key 'ads.fill': expected a string".
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    /// Reads basePath, then merges overridePath (empty: none) into it key by key. The
    /// override may only name keys the base has, with values of the same JSON type.
    /// Throws SettingsError for an unreadable, malformed or non-regular file, a key given
    /// twice in one object, or a bad override.
    static Settings load(const std::string& basePath, const std::string& overridePath = {});

    Settings(Settings&&) noexcept;
    Settings& operator=(Settings&&) noexcept;
    ~Settings();

    // Keys are dotted paths ("ads.display.appId"). Each getter throws SettingsError when the
    // key is missing or holds another type.
    std::string string(std::string_view key) const;
    bool boolean(std::string_view key) const;
    double number(std::string_view key) const;
    /// A whole number within int's range: 2.5 or 1e12 is an error, not a rounded value.
    int integer(std::string_view key) const;
    /// True when the key exists, whatever its type.
    bool has(std::string_view key) const;
    /// Every key that holds a value (not an object), dotted, in order of name.
    std::vector<std::string> keys() const;
    /// Throws SettingsError naming the file that gave the key, the key and `why`.
    [[noreturn]] void refuse(std::string_view key, const std::string& why) const;

private:
    struct Impl;
    explicit Settings(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

} // namespace pk
