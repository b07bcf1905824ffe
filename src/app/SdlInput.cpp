/*
 * Reduces SDL's mouse, touch and focus events to press, move and release steps for a single
 * pointer. One feed() holds the rules and appends steps to a list; the other runs it on an event
 * and plays the steps on a Pointer. The member m_source records who owns the current press, and
 * both a new press and a release depend on it, so events have to be fed in the order they arrive.
 */
#include "app/SdlInput.h"

#include "engine/input/Pointer.h"

#include <algorithm>

namespace pk {
namespace {

// Clamps before scaling: in a window 1280 wide, 0.5 gives 640 and 1.2 gives 1280, the edge itself.
Vec2 fingerAt(const SDL_TouchFingerEvent& t, int width, int height) {
    return {std::clamp(t.x, 0.0f, 1.0f) * static_cast<float>(width),
            std::clamp(t.y, 0.0f, 1.0f) * static_cast<float>(height)};
}

Vec2 mouseAt(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

void SdlInput::feed(const SDL_Event& e, int width, int height, std::vector<PointerStep>& out) {
    using Kind = PointerStep::Kind;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch. The held() test keeps
        // a click from starting a second press while a finger or the button is down.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || held())
            break;
        m_source = Source::Mouse;
        out.push_back({Kind::Press, mouseAt(e.button.x, e.button.y)});
        break;
    case SDL_MOUSEMOTION:
        // A mouse hovering moves the pointer too (the idle hand and buttons'
        // looks follow it); a followed finger owns the pointer meanwhile.
        if (e.motion.which == SDL_TOUCH_MOUSEID || m_source == Source::Finger) break;
        out.push_back({Kind::Move, mouseAt(e.motion.x, e.motion.y)});
        break;
    case SDL_MOUSEBUTTONUP:
        // A button that comes up while a finger owns the press, or after a loss of focus has
        // already ended it, adds no second release.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
            m_source != Source::Mouse)
            break;
        m_source = Source::None;
        out.push_back({Kind::Release, {}});
        break;
    case SDL_FINGERDOWN:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || held()) break;
        m_source = Source::Finger;
        // Only meaningful while m_source is Finger; later motion and lift events are matched
        // against it.
        m_finger = e.tfinger.fingerId;
        out.push_back({Kind::Press, fingerAt(e.tfinger, width, height)});
        break;
    case SDL_FINGERMOTION:
        if (m_source != Source::Finger || e.tfinger.fingerId != m_finger) break;
        out.push_back({Kind::Move, fingerAt(e.tfinger, width, height)});
        break;
    case SDL_FINGERUP:
        if (m_source != Source::Finger || e.tfinger.fingerId != m_finger) break;
        m_source = Source::None;
        // A release carries no position, so the place of the lift goes out first as a move.
        // Without it the press would end at the last reported motion.
        out.push_back({Kind::Move, fingerAt(e.tfinger, width, height)});
        out.push_back({Kind::Release, {}});
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && held()) {
            // With the source cleared, the late button-up or finger lift is ignored, and so is
            // further motion of that finger until a new finger-down.
            m_source = Source::None;
            out.push_back({Kind::Release, {}});
        }
        break;
    default:
        break;
    }
}

// Plays the steps in the order they were made, so a lifted finger reaches the pointer as moveTo
// and then release.
void SdlInput::feed(const SDL_Event& e, int width, int height, Pointer& pointer) {
    std::vector<PointerStep> steps;
    feed(e, width, height, steps);
    for (const PointerStep& s : steps) {
        switch (s.kind) {
        case PointerStep::Kind::Press:
            pointer.press(s.at);
            break;
        case PointerStep::Kind::Move:
            pointer.moveTo(s.at);
            break;
        case PointerStep::Kind::Release:
            pointer.release();
            break;
        }
    }
}

} // namespace pk
