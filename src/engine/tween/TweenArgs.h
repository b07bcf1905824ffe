#pragma once
// The named arguments of a by-name tween request ("x", "time", "easetype", ...),
// as scripts and scene data give them; TweenByName.h reads them into a typed
// TweenRequest. Names are matched without case: "loopType" and "looptype" are one.

#include "engine/base/Math.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pk {

class SceneObject;

/// Numbers are floats (an easing or loop given by position is a number too).
using TweenValue = std::variant<float, bool, std::string, SceneObject*, std::vector<Vec3>>;

class TweenArgs {
public:
    TweenArgs() = default;
    TweenArgs(std::initializer_list<std::pair<std::string_view, TweenValue>> items) {
        for (auto& [k, v] : items)
            set(k, v);
    }
    /// Sets or replaces an argument; ints should be passed as float.
    TweenArgs& set(std::string_view name, TweenValue value);
    const TweenValue* get(std::string_view name) const;
    bool has(std::string_view name) const { return get(name) != nullptr; }
    float number(std::string_view name, float fallback) const;
    bool flag(std::string_view name, bool fallback) const;
    friend bool operator==(const TweenArgs&, const TweenArgs&) = default;
    const std::vector<std::pair<std::string, TweenValue>>& items() const { return m_items; }

private:
    std::vector<std::pair<std::string, TweenValue>> m_items; ///< sorted by lower-case name
};

} // namespace pk
