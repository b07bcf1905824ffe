#pragma once
// Reading a scene file's JSON and saying where a value went wrong: the file as
// messages name it, the object path and the key ("scenes/T.json: /a: key 'x': ...").
// Only the scene loader uses this; it is not a general JSON helper.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pk::loader {

using json = nlohmann::json;

/// A file read during one load: the real path (includes are found beside it) and
/// the name messages use. `includedBy` leads back to the scene file.
struct Source {
    std::filesystem::path file;
    std::filesystem::path canonical;
    std::string shown;
    const Source* includedBy = nullptr;
};

/// One key of one object: where a message about its value points.
struct At {
    const Source* src;
    std::string path;
    std::string key;

    /// Throws LoadError naming the file, the object path and the key.
    [[noreturn]] void fail(const std::string& reason) const;
    At item(std::size_t i) const { return {src, path, key + "[" + std::to_string(i) + "]"}; }
    At member(std::string_view k) const { return {src, path, key + "." + std::string(k)}; }
};

/// A number the way a message shows it (no trailing zeros).
std::string show(double v);
/// What a value is, for "expected X, got Y" ("a string", "a list of 3", "true").
std::string describe(const json& v);
[[noreturn]] void expected(const At& at, std::string_view what, const json& v);
/// "a, b and c"; `last` goes before the final item.
std::string joined(const std::vector<std::string>& items, std::string_view last = " and ",
                   std::string_view between = ", ");
/// Case-insensitive edit distance, for "did you mean" hints on misspelt keys.
std::size_t editDistance(std::string_view a, std::string_view b);

/// Objects and lists may nest this deep in one file (scenes need about a dozen).
inline constexpr int kMaxJsonDepth = 100;

/// The file's JSON. Throws LoadError for a folder, an unreadable file, malformed
/// JSON (with its line and column) and a key given twice in one object.
json readJson(const Source& src);
/// readJson in two steps: the file's text (LoadError as readJson for the file)...
std::string readText(const Source& src);
/// ...and the JSON in it (LoadError as readJson for the text).
json parseText(const std::string& text, const Source& src);

} // namespace pk::loader
