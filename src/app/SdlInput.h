#pragma once
// SDL's mouse and touch events turned into steps of the game's one pointer.
// SDL reports every touch as a mouse event too (and the mouse as a touch):
// each is taken from its own kind only, so one finger is one press. The first
// finger down is followed until it lifts; other fingers are ignored meanwhile.

#include "engine/base/Math.h"

#include <SDL.h>

#include <vector>

namespace pk {

class Pointer;

struct PointerStep {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Move;
    Vec2 at; ///< window pixels (unused for a release)
    bool operator==(const PointerStep&) const = default;
};

class SdlInput {
public:
    /// Appends the steps `e` makes in a window of `width` x `height` pixels
    /// (touches arrive as fractions of it) to `out`. A finger dragged past the
    /// window's edge stays at the edge; losing the window's focus ends a press,
    /// whose lift would go to another window.
    void feed(const SDL_Event& e, int width, int height, std::vector<PointerStep>& out);
    /// The same, handed to `pointer`.
    void feed(const SDL_Event& e, int width, int height, Pointer& pointer);

    /// Whether a press (by the mouse or the followed finger) is held.
    bool held() const { return m_source != Source::None; }

private:
    enum class Source { None, Mouse, Finger };
    Source m_source = Source::None;
    SDL_FingerID m_finger = 0;
};

} // namespace pk
