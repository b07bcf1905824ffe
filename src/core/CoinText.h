#pragma once
// The coin panels' number: shown in full however many coins the purse holds,
// up to the most it can hold, by drawing a longer number smaller.

namespace pk {

class SceneObject;

/// The most characters a coin panel shows at the size its scene gives.
inline constexpr int kCoinCharsAtFullSize = 5;

/// Scales `o` so that its text (its text mesh's, else its interface text's)
/// takes no more room than five characters at the scene's size.
void fitCoinText(SceneObject& o);

} // namespace pk
