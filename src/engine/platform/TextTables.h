#pragma once
// The game's words in every language it speaks: one JSON file a language under
// <data>/lang/ ({"name": its own name, "texts": {key: text}}), every file with the
// same keys, and the language in use. Loading checks the keys match; fitting the
// texts into their boxes is for whoever knows the font.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

/// A language file that is missing, malformed, or whose keys differ from the
/// first language's; the message names the file, the language and the key.
class TextTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TextTables {
public:
    /// No languages: every lookup gives its fallback (tests, tools).
    TextTables() = default;
    /// Reads <dataDir>/lang/<code>.json for each of `codes`, the first being the
    /// language whose keys every other must have, no more and no fewer.
    static TextTables load(const std::string& dataDir, const std::vector<std::string>& codes);

    /// The codes in the order given to load().
    const std::vector<std::string>& codes() const { return m_codes; }
    bool has(std::string_view code) const;
    /// The language's name in itself ("Español"); empty for an unknown code.
    std::string name(std::string_view code) const;
    /// The key is in the tables (every language has the same keys).
    bool hasKey(std::string_view key) const;
    /// Every key (the first language's).
    std::vector<std::string> keys() const;

    /// The language texts come from; an unknown code is ignored (returns false).
    bool setLanguage(std::string_view code);
    const std::string& language() const { return m_current; }

    /// The text for `key` in the language in use, else `fallback`.
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    /// The text for `key` in `code`, else `fallback`.
    std::string textIn(std::string_view code, std::string_view key,
                       std::string_view fallback = {}) const;

private:
    struct Table {
        std::string name;
        std::map<std::string, std::string, std::less<>> texts;
    };
    std::vector<std::string> m_codes;
    std::map<std::string, Table, std::less<>> m_tables;
    std::string m_current;
};

} // namespace pk
