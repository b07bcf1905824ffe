#pragma once
// Whether something covers the play: a card (an active object tagged "card" in the
// scene data: the pause card, the result cards, the rating pop-up, the grown-ups'
// gate) or an ad over the whole screen. What is under it waits: no hint, no pause button.

#include <string_view>

namespace pk {

class Scene;

/// The tag a card's root object carries.
inline constexpr std::string_view kCardTag = "card";

/// A full-screen ad of any network covers the game now.
bool adShown();
/// A card of `scene` is up or a full-screen ad covers it.
bool cardShown(const Scene& scene);

} // namespace pk
