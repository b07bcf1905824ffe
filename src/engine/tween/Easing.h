#pragma once
// The easing curves a tween can follow: the Penner set plus linear, spring and
// punch, found by name (case ignored) or by position, as scene scripts give them.
// Each maps the fraction of time done (0..1) to the fraction of the way done.

#include <optional>
#include <string_view>

namespace pk {

/// In position order: a number given as "easetype" picks the curve at that place.
enum class Ease {
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    Linear,
    Spring,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    Punch,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::Punch) + 1;
inline constexpr Ease kDefaultEase = Ease::EaseOutExpo;

/// f(0) = 0 and f(1) = 1 for every curve but punch; back, elastic and spring
/// overshoot in between. Punch is an amplitude curve: it swings out towards 1,
/// back past 0 and settles at 0, so a punch tween ends where it started.
/// `t` is clamped to 0..1.
float ease(Ease curve, float t);

/// "easeInOutQuad", "EASEINOUTQUAD", ...; nothing for a name that is no curve.
std::optional<Ease> easeByName(std::string_view name);
/// 0..32 as listed in Ease; anything else (negative, fractional, too big) gives easeOutExpo.
Ease easeByPosition(float position);
/// The canonical camel-case name ("easeOutExpo").
std::string_view easeName(Ease curve);

} // namespace pk
