#pragma once
// The grown-ups' door: nothing leaves the game (privacy page, store page) and
// the grown-ups' corner does not open until
// an adult has tapped four numbers that the card spells out in words ("seven
// two five one"). One wrong number closes the card, so random taps and a finger
// held down get nowhere. The gate is the scene object "parentGate", switched
// off until asked; the setting `parentalGate` turns it off for a whole build.
// Not a lock for the game itself: only for the doors out of it.

#include "engine/scene/Script.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

class ParentGate : public Script {
public:
    static constexpr int kDigits = 4;

    /// The ten number buttons, digit 0 first.
    std::vector<SceneObject*> Digits;

    /// Opens `url` in the browser, through `scene`'s gate when the
    /// `parentalGate` setting is on. Without a gate in the scene nothing opens
    /// (an error is logged): leaving the game unguarded is never the fallback.
    static void openOutside(const Scene& scene, const std::string& url);

    /// Shows the card with a fresh question; the right answer opens `url`.
    void Ask(std::string url);
    /// Shows the card; the right answer ends the game.
    void AskToQuit();
    /// Shows the card; the right answer runs `then` (opens the grown-ups' corner).
    void AskThen(std::function<void()> then);
    /// A number button (its object is the argument).
    void Digit(SceneObject* key);
    /// The close button, or a tap beside the card: nothing opens.
    void Close();

    /// The digits the card asks for, in order (tests).
    const std::array<int, kDigits>& question() const { return m_question; }

private:
    std::array<int, kDigits> m_question{};
    int m_entered = 0;
    std::string m_url;
    bool m_quit = false;          ///< the right answer quits instead of opening m_url
    std::function<void()> m_then; ///< or runs this
};

/// The word a grown-up reads for `digit` 0..9 ("zero" .. "nine").
std::string_view digitWord(int digit);

} // namespace pk
