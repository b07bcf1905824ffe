#pragma once
// Whether something covers the play: a card (an active object tagged "card" in the
// scene data: the pause card, the result cards, the rating pop-up, the grown-ups'
// gate) or an ad over the whole screen. What is under it waits: no hint, no pause button.

#include <string_view>

namespace pk {

class Scene;

/// The tag a card's root object carries.
inline constexpr std::string_view kCardTag = "card";
/// Where the ad banner sits among the interface: over the scene's own buttons
/// and counters, under every card and shade (the lowest, the level cards, are
/// at 100) and under the picture that asks to turn the phone.
inline constexpr int kBannerOrder = 99;

/// A full-screen ad of any network covers the game now.
bool adShown();
/// A card of `scene` is up or a full-screen ad covers it.
bool cardShown(const Scene& scene);

} // namespace pk
