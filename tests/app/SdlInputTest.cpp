/*
 * Feeds hand-made SDL events to SdlInput and compares the pointer steps it appends. Mouse and
 * finger events both end up as one stream of press, move and release in window pixels, with a
 * single pointer held at a time. SdlInput remembers that press between calls to feed(), so the
 * order of events matters and each sequence needs its own object. The small builders make the
 * events and the expected steps, which keeps the case tables readable as before and after.
 */
#include "app/SdlInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pk {
namespace {

using Kind = PointerStep::Kind;
// Width and height differ so that swapped axes would show: a finger at (0.5, 0.5) is the pixel
// (400, 200).
constexpr int kWidth = 800, kHeight = 400;

// The default which of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL
// made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// Finger positions are fractions of the window, unlike the mouse's pixels. The default touch
// device is 1, so it differs from SDL_MOUSE_TOUCHID.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// Starts from a new SdlInput every time, so a press left open in one case cannot swallow the next.
std::vector<PointerStep> feedAll(const std::vector<SDL_Event>& events) {
    SdlInput input;
    std::vector<PointerStep> steps;
    for (const SDL_Event& e : events)
        input.feed(e, kWidth, kHeight, steps);
    return steps;
}

PointerStep press(float x, float y) {
    return {Kind::Press, {x, y}};
}
PointerStep move(float x, float y) {
    return {Kind::Move, {x, y}};
}
// A release carries no position. Where a finger lifts is therefore expected as a move just before
// it.
PointerStep release() {
    return {Kind::Release, {}};
}

// Used only in failure messages, since the steps themselves are compared directly.
std::string describe(const std::vector<PointerStep>& steps) {
    std::string s;
    for (const PointerStep& p : steps) {
        const char* k = p.kind == Kind::Press ? "press" : p.kind == Kind::Move ? "move" : "release";
        s += std::string(k) + "(" + std::to_string(p.at.x) + "," + std::to_string(p.at.y) + ") ";
    }
    return s;
}

// Covers duplicates in both directions: of a real event and the copy SDL makes of it, only the
// real one may count. In the touch case the finger lifts at (0.25, 0.75), which is first a move to
// (200, 300) and then the release. A mouse button going up adds no such move.
TEST(SdlInput, OneTouchOrOneClickIsOnePress) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<PointerStep> steps;
    } cases[] = {
        {"a mouse click and drag",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMotion(30, 40),
          mouseButton(SDL_MOUSEBUTTONUP, 30, 40)},
         {press(10, 20), move(30, 40), release()}},
        // SDL sends a touch as a finger and again as a mouse of SDL_TOUCH_MOUSEID.
        {"a touch with the mouse events SDL makes of it",
         {finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
          mouseButton(SDL_MOUSEBUTTONDOWN, 400, 200, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERMOTION, 5, 0.25f, 0.5f), mouseMotion(200, 200, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERUP, 5, 0.25f, 0.75f),
          mouseButton(SDL_MOUSEBUTTONUP, 200, 300, SDL_TOUCH_MOUSEID)},
         {press(400, 200), move(200, 200), move(200, 300), release()}},
        // ... and a mouse as a touch of SDL_MOUSE_TOUCHID where touches are made of it.
        {"a click with the touches SDL makes of it",
         {finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
          mouseButton(SDL_MOUSEBUTTONDOWN, 400, 200),
          finger(SDL_FINGERUP, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
          mouseButton(SDL_MOUSEBUTTONUP, 400, 200)},
         {press(400, 200), release()}},
        {"the right button is not a touch",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONUP, 1, 1, 0, SDL_BUTTON_RIGHT)},
         {}},
        {"a lift without a press does nothing",
         {mouseButton(SDL_MOUSEBUTTONUP, 1, 1), finger(SDL_FINGERUP, 3, 0.5f, 0.5f)},
         {}},
    };
    for (const Case& c : cases) {
        std::vector<PointerStep> steps = feedAll(c.events);
        EXPECT_EQ(steps, c.steps) << c.name << ": " << describe(steps);
    }
}

// The first pointer down owns the press until it lifts. In the first case the repeated move(160,
// 40) comes from finger 1 alone, once for its motion and once for its lift. In the second, finger
// 2 stays ignored even after finger 1 is gone, and only a new touch, finger 3, starts another
// press. A real mouse is shut out in the same way as a second finger.
TEST(SdlInput, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<PointerStep> steps;
    } cases[] = {
        {"the second finger's press, drag and lift",
         {finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
          finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), finger(SDL_FINGERUP, 2, 0.8f, 0.8f),
          finger(SDL_FINGERMOTION, 1, 0.2f, 0.1f), finger(SDL_FINGERUP, 1, 0.2f, 0.1f)},
         {press(80, 40), move(160, 40), move(160, 40), release()}},
        {"a finger still down after the first lifts is not taken up",
         {finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
          finger(SDL_FINGERUP, 1, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 2, 0.5f, 0.5f),
          finger(SDL_FINGERUP, 2, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f)},
         {press(80, 40), move(80, 40), release(), press(400, 100)}},
        {"a mouse press while a finger is down",
         {finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), mouseButton(SDL_MOUSEBUTTONDOWN, 9, 9),
          mouseMotion(20, 20), mouseButton(SDL_MOUSEBUTTONUP, 20, 20),
          finger(SDL_FINGERUP, 1, 0.1f, 0.1f)},
         {press(80, 40), move(80, 40), release()}},
    };
    for (const Case& c : cases) {
        std::vector<PointerStep> steps = feedAll(c.events);
        EXPECT_EQ(steps, c.steps) << c.name << ": " << describe(steps);
    }
}

TEST(SdlInput, AFingerLeavingTheWindowStaysAtItsEdge) {
    std::vector<PointerStep> steps =
        feedAll({finger(SDL_FINGERDOWN, 1, 0.9f, 0.5f), finger(SDL_FINGERMOTION, 1, 1.4f, -0.2f),
                 finger(SDL_FINGERUP, 1, 1.6f, 1.3f)});
    EXPECT_EQ(steps,
              (std::vector<PointerStep>{press(720, 200), move(800, 0), move(800, 400), release()}))
        << describe(steps);
}

TEST(SdlInput, LosingTheFocusEndsAPress) {
    // One object is fed step by step here, because held() has to be read between events.
    SdlInput input;
    std::vector<PointerStep> steps;
    input.feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), kWidth, kHeight, steps);
    ASSERT_TRUE(input.held());
    input.feed(window(SDL_WINDOWEVENT_FOCUS_LOST), kWidth, kHeight, steps);
    EXPECT_FALSE(input.held());
    // The lift arrives late (or never): no second release, and the next touch is a press.
    input.feed(finger(SDL_FINGERUP, 1, 0.5f, 0.5f), kWidth, kHeight, steps);
    // Losing the focus with nothing held must not add a release either.
    input.feed(window(SDL_WINDOWEVENT_FOCUS_LOST), kWidth, kHeight, steps);
    // A mouse press after a finger press shows that the lost press no longer blocks any other
    // pointer.
    input.feed(mouseButton(SDL_MOUSEBUTTONDOWN, 3, 4), kWidth, kHeight, steps);
    EXPECT_EQ(steps, (std::vector<PointerStep>{press(400, 200), release(), press(3, 4)}))
        << describe(steps);
}

} // namespace
} // namespace pk
