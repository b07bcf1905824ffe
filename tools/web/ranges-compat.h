// Included before every file of the browser build (tools/web/flags.cmake): its
// standard library (emscripten's libc++ 13) has no range algorithms yet, so the
// few the game uses are given here with the standard's meaning. The desktop build
// never sees this file.
#pragma once

#include <version>

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_ranges)
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace std::ranges {

struct PkIdentity {
    template <class T> constexpr T&& operator()(T&& t) const noexcept { return std::forward<T>(t); }
};

template <class R, class Pred, class Proj = PkIdentity>
constexpr auto find_if(R&& r, Pred pred, Proj proj = {}) {
    auto it = std::begin(r);
    for (; it != std::end(r); ++it)
        if (std::invoke(pred, std::invoke(proj, *it))) break;
    return it;
}

template <class R, class T, class Proj = PkIdentity>
constexpr auto find(R&& r, const T& value, Proj proj = {}) {
    return ranges::find_if(
        r, [&](const auto& x) { return x == value; }, proj);
}

template <class R, class Pred, class Proj = PkIdentity>
constexpr bool any_of(R&& r, Pred pred, Proj proj = {}) {
    return ranges::find_if(r, pred, proj) != std::end(r);
}

template <class R, class Pred, class Proj = PkIdentity>
constexpr bool all_of(R&& r, Pred pred, Proj proj = {}) {
    return !ranges::any_of(
        r, [&](const auto& x) { return !std::invoke(pred, x); }, proj);
}

template <class R, class Pred, class Proj = PkIdentity>
constexpr bool none_of(R&& r, Pred pred, Proj proj = {}) {
    return !ranges::any_of(r, pred, proj);
}

template <class R, class Comp = std::less<>, class Proj = PkIdentity>
void sort(R&& r, Comp comp = {}, Proj proj = {}) {
    std::sort(std::begin(r), std::end(r), [&](const auto& a, const auto& b) {
        return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    });
}

} // namespace std::ranges
#endif
