/*
 * Turns JSON values into typed C++ values and finds the keys of an object that no reader asked
 * for. Keys::read first tries convertAtOnce, which only answers yes or no, and on a no calls
 * convert, which repeats the tests and throws with the place and the reason. Keys::get notes each
 * key in m_asked and done compares the object with that list, so done must come after the last
 * read. part opens a nested object as Keys of its own, with its own list and its own done.
 */
#include "engine/data/loader/Keys.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace pk::loader {

void convert(const json& v, const At& at, bool& out) {
    if (!v.is_boolean()) expected(at, "true or false", v);
    out = v.get<bool>();
}

void convert(const json& v, const At& at, int& out) {
    // nlohmann counts signed and unsigned storage as integers here, while 2.0 is stored as a float
    // and refused.
    if (!v.is_number_integer()) expected(at, "an integer", v);
    // Each storage is compared in its own type: 18446744073709551615 read as int64 would wrap to
    // -1 and pass, but as uint64 it is above INT_MAX.
    bool outside = v.is_number_unsigned()
                       ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                       : (v.get<std::int64_t>() < INT_MIN || v.get<std::int64_t>() > INT_MAX);
    if (outside) at.fail("the integer " + v.dump() + " is out of range");
    out = v.get<int>();
}

void convert(const json& v, const At& at, float& out) {
    if (!v.is_number()) expected(at, "a number", v);
    double d = v.get<double>();
    // Checked before the cast, because converting a double beyond float's range is undefined: 1e39
    // stops here, while a tiny 1e-50 passes and becomes 0.
    if (std::abs(d) > FLT_MAX) at.fail("the number " + v.dump() + " is out of range");
    out = static_cast<float>(d);
}

void convert(const json& v, const At& at, std::string& out) {
    if (!v.is_string()) expected(at, "a string", v);
    out = v.get<std::string>();
}

void convert(const json& v, const At& at, Vec2& out) {
    if (!v.is_array() || v.size() != 2) expected(at, "[x, y]", v);
    convert(v[0], at.item(0), out.x);
    convert(v[1], at.item(1), out.y);
}

void convert(const json& v, const At& at, Vec3& out) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) expected(at, "[x, y] or [x, y, z]", v);
    convert(v[0], at.item(0), out.x);
    convert(v[1], at.item(1), out.y);
    if (v.size() == 3) convert(v[2], at.item(2), out.z);
}

// A convertAtOnce must accept nothing its convert refuses: on true Keys::read skips convert, so
// the fault would go unreported.
bool convertAtOnce(const json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool convertAtOnce(const json& v, int& out) {
    if (!v.is_number_integer()) return false;
    bool outside = v.is_number_unsigned()
                       ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                       : (v.get<std::int64_t>() < INT_MIN || v.get<std::int64_t>() > INT_MAX);
    if (outside) return false;
    out = v.get<int>();
    return true;
}

bool convertAtOnce(const json& v, float& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    if (std::abs(d) > FLT_MAX) return false;
    out = static_cast<float>(d);
    return true;
}

bool convertAtOnce(const json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get_ref<const std::string&>();
    return true;
}

bool convertAtOnce(const json& v, Vec2& out) {
    if (!v.is_array() || v.size() != 2) return false;
    Vec2 r;
    if (!convertAtOnce(v[0], r.x) || !convertAtOnce(v[1], r.y)) return false;
    out = r;
    return true;
}

bool convertAtOnce(const json& v, Vec3& out) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    // Works on a copy, so a missing z keeps its old value and a bad component leaves `out`
    // unchanged for the convert that follows.
    Vec3 r = out;
    if (!convertAtOnce(v[0], r.x) || !convertAtOnce(v[1], r.y)) return false;
    if (v.size() == 3 && !convertAtOnce(v[2], r.z)) return false;
    out = r;
    return true;
}

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

void convert(const json& v, const At& at, Color& out) {
    static constexpr std::string_view kForms =
        "a colour: [r, g, b] or [r, g, b, a] with each 0..1, or \"#rrggbb\" or \"#rrggbbaa\"";
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            at.fail("bad colour \"" + s + "\": expected " + std::string(kForms));
        float c[4] = {1, 1, 1, 1};
        // i steps over the digit pairs after '#', k over the channels. "#ff8000" gives 255, 128
        // and 0, so 1, about 0.502 and 0, and alpha stays 1. The length check above keeps s[i + 1]
        // and c[k] in bounds.
        for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) at.fail("bad colour \"" + s + "\": not a hex digit");
            c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return;
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4) expected(at, kForms, v);
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
        convert(v[i], at.item(i), c[i]);
        if (c[i] < 0 || c[i] > 1)
            at.item(i).fail("bad colour: components run from 0 to 1, got " + show(c[i]));
    }
    out = {c[0], c[1], c[2], c[3]};
}

const json& list(const json& v, const At& at, std::string_view ofWhat) {
    if (!v.is_array()) expected(at, "a list of " + std::string(ofWhat), v);
    return v;
}

// A key listed in m_origins names the file it was written in; the others fall back to the object's
// own file.
const Source* Keys::sourceOf(std::string_view key) const {
    if (m_origins)
        if (auto it = m_origins->find(key); it != m_origins->end()) return it->second;
    return m_src;
}

const json* Keys::get(std::string_view key) {
    if (m_asked.empty()) m_asked.reserve(16); // one allocation for a usual object's keys
    // Noted before the lookup, so an absent optional key can still be offered as a hint in done.
    m_asked.emplace_back(key);
    if (!m_obj) return nullptr;
    auto it = m_obj->find(key);
    return it == m_obj->end() ? nullptr : &*it;
}

const json& Keys::need(std::string_view key, std::string_view why) {
    if (const json* v = get(key)) return *v;
    // A misspelling of the key says more than its absence.
    if (m_obj)
        for (auto& [present, value] : m_obj->items())
            if (editDistance(present, key) < 3)
                at(present).fail("unknown key (did you mean '" + std::string(key) + "'?)");
    at(key).fail("missing: " + std::string(why));
}

void Keys::done() const {
    if (!m_obj) return;
    for (auto& [key, value] : m_obj->items()) {
        if (std::find(m_asked.begin(), m_asked.end(), key) != m_asked.end()) continue;
        // The hint looks through the known keys in sorted order, each once, so
        // that of two as near the first in the alphabet is named.
        std::vector<std::string> asked = m_asked;
        std::sort(asked.begin(), asked.end());
        asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
        std::string hint;
        // Starting at 3 lets only distances of 1 or 2 give a hint: 'colr' is 1 from 'color' and
        // gets one, while a key 3 edits from its nearest is just called unknown.
        std::size_t best = 3;
        for (const std::string& known : asked)
            if (std::size_t d = editDistance(key, known); d < best) {
                best = d;
                hint = " (did you mean '" + known + "'?)";
            }
        at(key).fail("unknown key" + hint);
    }
}

std::optional<Keys> part(Keys& object, std::string_view name) {
    const json* v = object.get(name);
    if (!v) return std::nullopt;
    std::string path = object.path() + "/" + std::string(name);
    if (v->is_boolean()) {
        if (!v->get<bool>()) return std::nullopt;
        // With a null object get returns null for whatever is asked, so the part's defaults stand
        // and its done has nothing to reject.
        return Keys(nullptr, object.sourceOf(name), path);
    }
    if (!v->is_object()) expected(object.at(name), "an object of the part's keys, or true", *v);
    // The new Keys points into the parent's JSON, which must outlive it.
    return Keys(v, object.sourceOf(name), path);
}

void notNegative(Keys& k, std::string_view key, Vec2 v) {
    if (v.x < 0 || v.y < 0)
        k.at(key).fail("sizes can't be negative (mirror with flipX / flipY or the scale)");
}

} // namespace pk::loader
