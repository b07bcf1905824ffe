/*
 * Loads a JSON settings file into one tree, lays an optional second file over it, and answers
 * typed lookups by dotted key. Loading checks the file kind, the JSON and each overriding key
 * before a Settings object exists, so a bad file throws and leaves nothing half merged. Later
 * lookups walk the finished tree without changing it. Beside the tree, a map remembers which
 * values came from the second file, so that a complaint about a value names the file to edit.
 */
#include "engine/platform/Settings.h"

#include "engine/platform/StrictJson.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace pk {

using nlohmann::json;

namespace {

// Settings nest three levels; the limit keeps a freak file from exhausting the stack.
constexpr int kMaxDepth = 32;

// Numbers count as one type: an override may write 2 where the base has 1.5.
const char* typeName(const json& value) {
    switch (value.type()) {
    case json::value_t::object:
        return "an object";
    case json::value_t::array:
        return "an array";
    case json::value_t::string:
        return "a string";
    case json::value_t::boolean:
        return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
        return "a number";
    case json::value_t::null:
        return "null";
    default:
        return "an unusable value";
    }
}

SettingsError keyError(const std::string& file, std::string_view key, const std::string& what) {
    return SettingsError(file + ": key '" + std::string(key) + "': " + what);
}

json readFile(const std::string& path) {
    // Only a plain file: a named pipe would block start-up for ever.
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::status(path, ec).type();
    if (type == std::filesystem::file_type::directory)
        throw SettingsError(path + ": is a folder, not a file");
    // A missing file is let through here: opening it then fails and is reported as "cannot be
    // read".
    if (type != std::filesystem::file_type::regular &&
        type != std::filesystem::file_type::not_found)
        throw SettingsError(path + ": is not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SettingsError(path + ": cannot be read");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    json parsed;
    try {
        parsed = parseStrictJson(text, kMaxDepth);
    } catch (const JsonShapeError& e) {
        throw SettingsError(path + ": " + e.what());
    } catch (const json::exception& e) { // malformed, or a number beyond double range
        throw SettingsError(path + ": not valid JSON: " + e.what());
    }
    if (!parsed.is_object()) throw SettingsError(path + ": expected a JSON object at the top");
    return parsed;
}

// Walks down one object per dotted part: "ads.fill" finds "ads" (dot at 3), then "fill" from
// position 4. Null when a part is missing or the path runs on through a value that is no object.
// The pointer leads into `root`, so it lasts only as long as that tree stays unchanged.
const json* findKey(const json& root, std::string_view key) {
    const json* node = &root;
    size_t start = 0;
    while (true) {
        const size_t dot = key.find('.', start);
        const std::string part(
            key.substr(start, dot == std::string_view::npos ? key.npos : dot - start));
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) return node;
        start = dot + 1;
    }
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): json's destructor and moves do not throw
struct Settings::Impl {
    json root;
    std::string baseFile;
    // Dotted key -> the override file that supplied it, so an error names the right file.
    std::map<std::string, std::string, std::less<>> overriddenBy;

    // Only replaced values are in the map, so a key that names an object gives the base file even
    // when values inside it were overridden.
    const std::string& fileFor(std::string_view key) const {
        auto by = overriddenBy.find(key);
        return by == overriddenBy.end() ? baseFile : by->second;
    }

    // Applies override onto base, key by key into nested objects; everything else is
    // replaced whole (an array is one value).
    void merge(json& base, const json& override, const std::string& prefix,
               const std::string& overrideFile) {
        // Works in place and throws at the first bad key, with earlier keys already applied;
        // load() then drops the whole Impl.
        for (auto it = override.begin(); it != override.end(); ++it) {
            const std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
            auto target = base.find(it.key());
            if (target == base.end())
                throw keyError(overrideFile, key, "no such setting in " + baseFile);
            // Compared as text, so all number kinds match each other. A null in the override is
            // refused unless the base holds null too.
            if (std::string_view(typeName(*target)) != typeName(*it))
                throw keyError(overrideFile, key,
                               std::string("expected ") + typeName(*target) + " (as in " +
                                   baseFile + "), got " + typeName(*it));
            if (target->is_object()) {
                // Objects are merged, not replaced, so the base's keys that the override leaves
                // out keep their values.
                merge(*target, *it, key, overrideFile);
            } else {
                *target = *it;
                overriddenBy[key] = overrideFile;
            }
        }
    }

    // The value under key, required to pass `is`; `wanted` names the type for the error.
    const json& lookup(std::string_view key, bool (json::*is)() const noexcept,
                       const char* wanted) const {
        const json* value = findKey(root, key);
        // The base file is the one to name: an override cannot add keys, so a key missing from the
        // tree is missing there.
        if (!value) throw keyError(baseFile, key, "missing");
        if (!(value->*is)())
            throw keyError(fileFor(key), key,
                           std::string("expected ") + wanted + ", got " + typeName(*value));
        return *value;
    }
};

// These are defined here because unique_ptr needs the complete Impl to destroy it. A moved-from
// Settings has no Impl: only assign to it or destroy it.
Settings::Settings(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;
Settings::~Settings() = default;

Settings Settings::load(const std::string& basePath, const std::string& overridePath) {
    auto impl = std::make_unique<Impl>();
    impl->baseFile = basePath;
    impl->root = readFile(basePath);
    if (!overridePath.empty()) impl->merge(impl->root, readFile(overridePath), "", overridePath);
    return Settings(std::move(impl));
}

void Settings::refuse(std::string_view key, const std::string& why) const {
    throw keyError(m_impl->fileFor(key), key, why);
}

// A key holding null or an object counts as present, though the typed getters would refuse it.
bool Settings::has(std::string_view key) const {
    return findKey(m_impl->root, key) != nullptr;
}

std::vector<std::string> Settings::keys() const {
    std::vector<std::string> out;
    // The lambda gets itself as `self` because it cannot call itself by name. An empty object adds
    // no key; an array adds one, its elements none.
    auto walk = [&out](auto& self, const json& node, const std::string& prefix) -> void {
        for (auto it = node.begin(); it != node.end(); ++it) {
            std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
            if (it->is_object())
                self(self, *it, key);
            else
                out.push_back(std::move(key));
        }
    };
    walk(walk, m_impl->root, "");
    return out;
}

std::string Settings::string(std::string_view key) const {
    return m_impl->lookup(key, &json::is_string, "a string").get<std::string>();
}

bool Settings::boolean(std::string_view key) const {
    return m_impl->lookup(key, &json::is_boolean, "a boolean").get<bool>();
}

double Settings::number(std::string_view key) const {
    return m_impl->lookup(key, &json::is_number, "a number").get<double>();
}

int Settings::integer(std::string_view key) const {
    const json& value = m_impl->lookup(key, &json::is_number, "a whole number");
    const double d = value.get<double>();
    // A number written with a fraction part or exponent passes when its value is whole: 2.0 gives
    // 2, 2.5 is refused.
    const bool whole = value.is_number_integer() || value.is_number_unsigned() ||
                       (std::isfinite(d) && std::trunc(d) == d);
    if (!whole)
        throw keyError(m_impl->fileFor(key), key, "expected a whole number, got " + value.dump());
    // Unsigned values are compared as integers. The others are compared as doubles, which hold
    // both int limits exactly. This must come before the casts below, as converting a double
    // outside int's range is undefined.
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > INT_MAX
                                   : (d < INT_MIN || d > INT_MAX))
        throw keyError(m_impl->fileFor(key), key, "out of int range: " + value.dump());
    return value.is_number_float() ? static_cast<int>(d)
                                   : static_cast<int>(value.get<std::int64_t>());
}

} // namespace pk
