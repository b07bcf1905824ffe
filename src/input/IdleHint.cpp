#include "input/IdleHint.h"

#include "core/Cards.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Viewport.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pk {
namespace {

constexpr float kDefaultSeconds = 6;
constexpr float kMostSeconds = 600;

// One showing of the way, in seconds: the hand fades in on the object, presses,
// glides to the target, lifts and fades out there; or fades in and taps.
constexpr float kFade = 0.3f;
constexpr float kPress = 0.25f;
constexpr float kGlide = 1.4f;
constexpr float kGap = 0.3f;
constexpr float kGlidePass = kFade + kPress + kGlide + kPress + kFade + kGap;
constexpr float kTap = 0.2f;
constexpr float kTapHold = 0.5f;
constexpr float kTapPass = kFade + kTap + kTap + kTapHold;
constexpr int kPasses = 2;
constexpr float kPressed = 0.85f; ///< the hand's scale while it presses
constexpr float kTilt = 18;       ///< degrees: the finger leans away from the hand
constexpr float kReachX = 1.3f;   ///< how far the tilted hand reaches right of its fingertip
constexpr float kReachY = 1.75f;  ///< and below it, design units
constexpr float kRubWidth = 0.9f; ///< how far a rub goes to either side, design units

float ramp(float t, float start, float length) {
    return std::clamp((t - start) / length, 0.0f, 1.0f);
}

float lerp(float a, float b, float u) {
    return a + (b - a) * u;
}

Vec2 lerp(Vec2 a, Vec2 b, float u) {
    return {lerp(a.x, b.x, u), lerp(a.y, b.y, u)};
}

float smooth(float u) {
    return u * u * (3 - 2 * u);
}

// A drag whose object already lies on its target (the station's finger pad over
// the pizza) is a rub there.
bool rubs(const HintTarget& t) {
    const Vec2 d = t.toPoint - t.fromPoint;
    return d.x * d.x + d.y * d.y < 0.01f;
}

struct Pose {
    Vec2 at;
    float scale = 1;
    float alpha = 1;
};

Pose glidePose(const HintTarget& t, float p) {
    const float pressed = kFade, gliding = pressed + kPress, lifting = gliding + kGlide,
                fading = lifting + kPress;
    if (p < pressed) return {t.fromPoint, 1, ramp(p, 0, kFade)};
    if (p < gliding) return {t.fromPoint, lerp(1, kPressed, ramp(p, pressed, kPress)), 1};
    if (p < lifting) {
        const float u = ramp(p, gliding, kGlide);
        if (!rubs(t)) return {lerp(t.fromPoint, t.toPoint, smooth(u)), kPressed, 1};
        // Two strokes to and fro over the target, as a finger spreads something.
        const float stroke = std::sin(u * 4 * std::numbers::pi_v<float>);
        const float wave = std::sin(u * 8 * std::numbers::pi_v<float>);
        return {t.fromPoint + Vec2{kRubWidth * stroke, kRubWidth * 0.3f * wave}, kPressed, 1};
    }
    if (p < fading) return {t.toPoint, lerp(kPressed, 1, ramp(p, lifting, kPress)), 1};
    return {t.toPoint, 1, 1 - ramp(p, fading, kFade)};
}

Pose tapPose(const HintTarget& t, float p, bool first) {
    const float down = kFade, up = down + kTap;
    float alpha = first ? ramp(p, 0, kFade) : 1;
    float scale =
        p < up ? lerp(1, kPressed, ramp(p, down, kTap)) : lerp(kPressed, 1, ramp(p, up, kTap));
    return {t.fromPoint, scale, alpha};
}

} // namespace

float idleHintSeconds(const Settings& settings) {
    if (!settings.has("idleHint")) return kDefaultSeconds;
    double s = settings.number("idleHint");
    if (!(s >= 0 && s <= kMostSeconds))
        settings.refuse("idleHint",
                        "expected seconds from 0 (off) to 600, got " + std::to_string(s));
    return static_cast<float>(s);
}

void IdleHint::start() {
    m_seconds = idleHintSeconds(services().settings());
    hide();
}

void IdleHint::update() {
    if (m_seconds <= 0) return;
    std::optional<HintTarget> now;
    if (!touched()) now = choose();
    // A touch, nothing waiting, or something else waiting now: the count starts again.
    if (!now || !m_hint || !m_hint->sameWay(*now)) {
        hide();
        m_idle = 0;
    }
    m_hint = now;
    if (!now) return;

    // The child's seconds, but none while game time stands still.
    const float dt = scene().clock().delta() > 0 ? scene().clock().realDelta() : 0;
    if (m_clock < 0) {
        m_idle += dt;
        if (m_idle < m_seconds - 1e-4f) return;
        m_clock = 0;
    } else {
        m_clock += dt;
    }
    draw(*now);
}

std::optional<HintTarget> IdleHint::choose() const {
    if (services().timeScale() <= 0 || cardShown(scene())) return std::nullopt;
    for (const std::string& name : steps)
        for (SceneObject* o : scene().findAll(name)) {
            for (std::size_t i = 0; i < o->scriptCount(); ++i)
                if (o->script(i).busy()) return std::nullopt;
        }
    return findHintTarget(scene(), {buttons, toppings});
}

bool IdleHint::touched() {
    const PointerEvent& p = services().pointerEvent();
    const bool pressedAgain = !(p.pressScreen == m_lastPress);
    m_lastPress = p.pressScreen;
    return p.held || pressedAgain;
}

void IdleHint::hide() {
    m_clock = -1;
    SceneObject& hand = object();
    if (hand.sprite) hand.sprite->visible = false;
}

void IdleHint::draw(const HintTarget& t) {
    const bool tap = t.to.empty();
    const float pass = tap ? kTapPass : kGlidePass;
    // Twice, then it rests on the object for as long as it waited; then again.
    if (m_clock >= kPasses * pass + m_seconds) m_clock = kFade;
    Pose pose;
    if (m_clock < kPasses * pass) {
        const int n = static_cast<int>(m_clock / pass);
        const float p = m_clock - static_cast<float>(n) * pass;
        pose = tap ? tapPose(t, p, n == 0) : glidePose(t, p);
    } else {
        pose = {t.fromPoint, 1, tap ? 1 : ramp(m_clock, kPasses * pass, kFade)};
    }
    // The hand reaches down and right from its fingertip; near the right edge or
    // the bottom it is mirrored, so it never leaves the screen.
    const bool right = std::max(t.fromPoint.x, t.toPoint.x) > Viewport::kDesignWidth / 2 - kReachX;
    const bool low = std::min(t.fromPoint.y, t.toPoint.y) < kReachY - Viewport::kDesignHeight / 2;
    // A mirrored hand holds the object on the other side of its middle.
    if (right) pose.at.x -= 2 * t.grip.x;
    if (low) pose.at.y -= 2 * t.grip.y;
    SceneObject& hand = object();
    hand.setLocalPosition({pose.at.x, pose.at.y, 0});
    hand.setLocalScale({right ? -pose.scale : pose.scale, low ? -pose.scale : pose.scale, 1});
    hand.setLocalEuler({0, 0, right != low ? -kTilt : kTilt});
    Sprite& picture = hand.need(hand.sprite, "sprite");
    picture.visible = true;
    picture.color.a = pose.alpha;
}

} // namespace pk
