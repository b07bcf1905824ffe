#pragma once
// Reading the keys of one scene-file object into typed values. Every key the
// loader understands is asked for; `done` then rejects whatever is left, so a
// misspelt key never goes unseen. Values only: no objects are built here.

#include "engine/base/Math.h"
#include "engine/data/loader/JsonRead.h"
#include "engine/scene/Parts.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pk::loader {

// One value into its C++ type, or LoadError at `at`.
void convert(const json& v, const At& at, bool& out);
void convert(const json& v, const At& at, int& out);
void convert(const json& v, const At& at, float& out);
void convert(const json& v, const At& at, std::string& out);
void convert(const json& v, const At& at, Vec2& out);
/// [x, y] keeps the z already in `out` (0 for places, 1 for scales).
void convert(const json& v, const At& at, Vec3& out);
/// [r, g, b(, a)] with each 0..1, or "#rrggbb(aa)".
void convert(const json& v, const At& at, Color& out);

/// `convert` of a value it takes as it is, without the words of a message: false
/// where `convert` has more to check or a fault to name (the caller then asks it).
bool convertAtOnce(const json& v, bool& out);
bool convertAtOnce(const json& v, int& out);
bool convertAtOnce(const json& v, float& out);
bool convertAtOnce(const json& v, std::string& out);
bool convertAtOnce(const json& v, Vec2& out);
bool convertAtOnce(const json& v, Vec3& out);
template <class T> bool convertAtOnce(const json&, T&) {
    return false;
}

/// `v` itself when it is a list; LoadError "expected a list of <ofWhat>" if not.
const json& list(const json& v, const At& at, std::string_view ofWhat);

template <class T> std::vector<T> listOf(const json& v, const At& at, const char* what) {
    list(v, at, what);
    std::vector<T> out(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        T item{};
        convert(v[i], at.item(i), item);
        out[i] = item;
    }
    return out;
}

/// Keys that came from another file than the object's own (the overrides beside an include).
using Origins = std::map<std::string, const Source*, std::less<>>;

class Keys {
public:
    /// `obj` null: no keys (a part written as `true`). `prefix` goes before each
    /// key in messages ("states[0]."); `origins` may be null.
    Keys(const json* obj, const Source* src, std::string path, std::string prefix = {},
         const Origins* origins = nullptr)
        : m_obj(obj), m_src(src), m_path(std::move(path)), m_prefix(std::move(prefix)),
          m_origins(origins) {}

    const std::string& path() const { return m_path; }
    /// The file `key` was written in.
    const Source* sourceOf(std::string_view key) const;
    At at(std::string_view key) const {
        return {sourceOf(key), m_path, m_prefix + std::string(key)};
    }

    /// The value, or null when absent; either way the key counts as known.
    const json* get(std::string_view key);
    /// The value; when absent, LoadError "missing: <why>" (or a "did you mean" on a near miss).
    const json& need(std::string_view key, std::string_view why = "this key is required");
    /// Converts the value into `out` when present; false when absent.
    template <class T> bool read(std::string_view key, T& out) {
        const json* v = get(key);
        // Most values are fine: their place is put into words only for a fault.
        if (v && !convertAtOnce(*v, out)) convert(*v, at(key), out);
        return v != nullptr;
    }
    /// LoadError for the first key nobody asked for, with a "did you mean".
    void done() const;

private:
    const json* m_obj;
    const Source* m_src;
    std::string m_path;
    std::string m_prefix;
    const Origins* m_origins;
    // In the order asked, repeats and all: a handful per object, so a list is
    // cheaper to fill than a set, and most keys fit a string without allocating.
    std::vector<std::string> m_asked;
};

/// A part's keys; nothing when the part is absent or `false`. `true` is the part
/// with all its defaults.
std::optional<Keys> part(Keys& object, std::string_view name);

template <class T> void inRange(Keys& k, std::string_view key, T value, T lo, T hi) {
    if (value < lo || value > hi)
        k.at(key).fail("must be from " + show(lo) + " to " + show(hi) + ", got " + show(value));
}

/// Keys::read, then LoadError "can't be negative" when the value is below 0.
template <class T> bool readNotNegative(Keys& k, std::string_view key, T& out) {
    bool given = k.read(key, out);
    if (given && out < 0) k.at(key).fail("can't be negative");
    return given;
}

/// LoadError when either side is below 0.
void notNegative(Keys& k, std::string_view key, Vec2 v);

} // namespace pk::loader
