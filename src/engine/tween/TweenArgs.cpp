#include "engine/tween/TweenArgs.h"

#include <algorithm>
#include <cctype>

namespace pk {
namespace {

std::string lowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Names stay sorted so lookups are a binary search and two requests with the
// same arguments compare equal whatever order they were given in.
template <class Items> auto position(Items& items, const std::string& key) {
    return std::lower_bound(items.begin(), items.end(), key,
                            [](const auto& item, const std::string& k) { return item.first < k; });
}

} // namespace

TweenArgs& TweenArgs::set(std::string_view name, TweenValue value) {
    std::string key = lowerCase(name);
    auto it = position(m_items, key);
    if (it != m_items.end() && it->first == key)
        it->second = std::move(value);
    else
        m_items.emplace(it, std::move(key), std::move(value));
    return *this;
}

const TweenValue* TweenArgs::get(std::string_view name) const {
    std::string key = lowerCase(name);
    auto it = position(m_items, key);
    return it != m_items.end() && it->first == key ? &it->second : nullptr;
}

float TweenArgs::number(std::string_view name, float fallback) const {
    const TweenValue* v = get(name);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

bool TweenArgs::flag(std::string_view name, bool fallback) const {
    const TweenValue* v = get(name);
    if (!v) return fallback;
    if (const bool* b = std::get_if<bool>(v)) return *b;
    // Scene data and scripts sometimes pass 0/1 for a flag.
    if (const float* f = std::get_if<float>(v)) return *f != 0;
    return fallback;
}

} // namespace pk
