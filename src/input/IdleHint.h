#pragma once
// The hand that shows the way: once nothing has been touched for `idleHint`
// seconds (a setting; 0 is off) while something waits for the child, a hand
// appears on it and glides to where it goes (rubs where it lies on it already,
// taps a button), twice, then
// rests there; after as long again it shows the way once more. Any touch puts it
// away and starts the count again. Never while a step's sequence runs, a card or
// an ad is up, or game time stands still. One per scene, on the hand's object;
// what it shows is HintTarget's choice.

#include "engine/scene/Script.h"
#include "input/HintTarget.h"

#include <optional>
#include <string>
#include <vector>

namespace pk {

class Settings;

/// The setting `idleHint` in seconds; 6 without it. Throws SettingsError for a
/// value that is no number or lies outside 0..600.
float idleHintSeconds(const Settings& settings);

class IdleHint : public Script {
public:
    std::vector<std::string> steps;   ///< objects whose scripts' running sequences hold the hint
    std::vector<std::string> buttons; ///< the buttons it may tap, in order of preference
    bool toppings = false;            ///< it shows the station's recipe too

    void start() override;
    void update() override;

private:
    std::optional<HintTarget> choose() const;
    bool touched();
    void hide();
    void draw(const HintTarget& t);
    float m_seconds = 0;
    float m_idle = 0;  ///< seconds untouched with the same hint waiting
    float m_clock = 0; ///< seconds into the showing; -1 while hidden
    std::optional<HintTarget> m_hint;
    Vec2 m_lastPress;
};

} // namespace pk
