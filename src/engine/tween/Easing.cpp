/*
 * Turns the linear progress of a tween, a fraction from 0 to 1, into an eased fraction, and finds
 * curves by name or by number. ease() is the way in: it clamps the fraction, settles both ends
 * itself and leaves what lies between to curve(), which picks the formula. Results may leave the 0
 * to 1 range in between, as the back, elastic and spring curves do. The lookups treat an Ease
 * value as an index into the name table, so the enum and the table must keep the same order.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace pk {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Names in Ease order, so a position and a name go through the same table.
constexpr std::array<std::string_view, kEaseCount> kNames{
    "easeInQuad",      "easeOutQuad",      "easeInOutQuad", "easeInCubic",    "easeOutCubic",
    "easeInOutCubic",  "easeInQuart",      "easeOutQuart",  "easeInOutQuart", "easeInQuint",
    "easeOutQuint",    "easeInOutQuint",   "easeInSine",    "easeOutSine",    "easeInOutSine",
    "easeInExpo",      "easeOutExpo",      "easeInOutExpo", "easeInCirc",     "easeOutCirc",
    "easeInOutCirc",   "linear",           "spring",        "easeInBounce",   "easeOutBounce",
    "easeInOutBounce", "easeInBack",       "easeOutBack",   "easeInOutBack",  "easeInElastic",
    "easeOutElastic",  "easeInOutElastic", "punch",
};

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths are settled first, so the loop can index both views by the size of one.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

float powerIn(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float powerOut(float t, int n) {
    return 1 - std::pow(1 - t, static_cast<float>(n));
}
float powerInOut(float t, int n) {
    auto p = static_cast<float>(n);
    // The factor 2^(n-1) makes the halves meet at 0.5: for n = 3 and t = 0.5 the first gives 4 *
    // 0.125 = 0.5, the second 1 - 1/2 = 0.5.
    return t < 0.5f ? std::pow(2.0f, p - 1) * std::pow(t, p) : 1 - std::pow(2 - 2 * t, p) / 2;
}

// Four parabolas that touch 1 where they join. Each later branch shifts t to the middle of its arc
// and adds that arc's lowest value: t = 0.5 becomes about -0.0455, giving 0.0156 + 0.75 = 0.7656.
float bounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

constexpr float kBack = 1.70158f;
// Each half of the in-out curve is drawn at half height, so the larger factor keeps its overshoot
// near the 10% of the plain back curves.
constexpr float kBackInOut = kBack * 1.525f;

// A damped oscillation about the end value; the (1 - t) factor lands it exactly on 1.
float spring(float t) {
    return 1 - (1 - t) * std::exp(-5 * t) * std::cos(2.5f * kPi * t);
}

// Three decaying swings about the start, scaled so the first swing reaches the
// full amplitude; sin(6 pi) = 0 brings it back to the start at the end.
float punch(float t) {
    constexpr float omega = 6 * kPi, decay = 4;
    // The first peak lies where the derivative is zero, at tan(omega * t) = omega / decay, so t is
    // about 0.072 and the height about 0.73. It is computed once, on the first call.
    static const float peak = [] {
        float at = std::atan(omega / decay) / omega;
        return std::exp(-decay * at) * std::sin(omega * at);
    }();
    return std::exp(-decay * t) * std::sin(omega * t) / peak;
}

float curve(Ease e, float t) {
    switch (e) {
    case Ease::EaseInQuad:
        return powerIn(t, 2);
    case Ease::EaseOutQuad:
        return powerOut(t, 2);
    case Ease::EaseInOutQuad:
        return powerInOut(t, 2);
    case Ease::EaseInCubic:
        return powerIn(t, 3);
    case Ease::EaseOutCubic:
        return powerOut(t, 3);
    case Ease::EaseInOutCubic:
        return powerInOut(t, 3);
    case Ease::EaseInQuart:
        return powerIn(t, 4);
    case Ease::EaseOutQuart:
        return powerOut(t, 4);
    case Ease::EaseInOutQuart:
        return powerInOut(t, 4);
    case Ease::EaseInQuint:
        return powerIn(t, 5);
    case Ease::EaseOutQuint:
        return powerOut(t, 5);
    case Ease::EaseInOutQuint:
        return powerInOut(t, 5);
    case Ease::EaseInSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::EaseOutSine:
        return std::sin(t * kPi / 2);
    case Ease::EaseInOutSine:
        return (1 - std::cos(kPi * t)) / 2;
    case Ease::EaseInExpo:
        return std::pow(2.0f, 10 * t - 10);
    case Ease::EaseOutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::EaseInOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, 10 - 20 * t)) / 2;
    case Ease::EaseInCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::EaseOutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::EaseInOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (1 + std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t))) / 2;
    case Ease::Linear:
        return t;
    case Ease::Spring:
        return spring(t);
    case Ease::EaseInBounce:
        return 1 - bounceOut(1 - t);
    case Ease::EaseOutBounce:
        return bounceOut(t);
    case Ease::EaseInOutBounce:
        return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
    case Ease::EaseInBack:
        // The subtracted square pulls the value below 0 first: t = 0.5 gives about -0.088.
        return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::EaseOutBack: {
        float u = t - 1;
        return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::EaseInOutBack: {
        constexpr float c = kBackInOut;
        if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
        float u = 2 * t - 2;
        return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    case Ease::EaseInElastic:
        return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
    case Ease::EaseOutElastic:
        return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::EaseInOutElastic: {
        // Both halves share this sine. At t = 0.5 it is -1, so either branch gives 0.5 and the
        // curve has no jump.
        float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
        return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * s / 2
                        : std::pow(2.0f, 10 - 20 * t) * s / 2 + 1;
    }
    case Ease::Punch:
        return punch(t);
    }
    return t;
}

} // namespace

float ease(Ease e, float t) {
    if (!(t > 0)) t = 0; // NaN too: a broken fraction must not reach the transform
    if (t > 1) t = 1;
    // Punch ends where it began, at 0, so it must return before the line that pins t = 1 to 1.
    if (e == Ease::Punch) return (t == 0 || t == 1) ? 0 : punch(t);
    // The exponential curves only approach their ends; a tween must start and
    // finish exactly on its values, so the ends are pinned for every curve.
    if (t == 0) return 0;
    if (t == 1) return 1;
    return curve(e, t);
}

std::optional<Ease> easeByName(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (sameIgnoringCase(name, kNames[static_cast<std::size_t>(i)]))
            return static_cast<Ease>(i);
    return std::nullopt;
}

Ease easeByPosition(float position) {
    // The negated test also catches NaN, and the range is checked before the cast because
    // converting an out-of-range float to int is undefined. A fractional position such as 2.5 gets
    // the default too.
    if (!(position >= 0) || position >= kEaseCount || std::floor(position) != position)
        return kDefaultEase;
    return static_cast<Ease>(static_cast<int>(position));
}

std::string_view easeName(Ease e) {
    auto i = static_cast<std::size_t>(e);
    // A negative enum value would wrap to a huge index, so this one comparison covers both sides
    // of the range.
    return i < kNames.size() ? kNames[i] : kNames[static_cast<std::size_t>(kDefaultEase)];
}

} // namespace pk
