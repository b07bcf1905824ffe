#include "effects/TouchReaction.h"

#include "core/Utilities.h"
#include "effects/Squish.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace pk {

SceneObject& TouchReaction::squished() const {
    return part ? *part : object();
}

void TouchReaction::onPointerDown(const PointerEvent&) {
    Utilities& u = Utilities::Instance();
    if (sound.empty())
        u.playSound(object());
    else
        u.playSound(sound);
    SceneObject& p = squished();
    // A press mid-squish starts it again from the same rest, not from the
    // squashed size it has at this moment.
    if (m_left <= 0 || p.localScale() != m_set) m_rest = p.localScale();
    m_set = p.localScale();
    m_left = squish::kSeconds;
}

void TouchReaction::update() {
    if (m_left <= 0) return;
    SceneObject& p = squished();
    if (p.localScale() != m_set) {
        // Something else sized it meanwhile (a tween, a step): that one wins.
        m_left = 0;
        return;
    }
    m_left = std::max(0.0f, m_left - deltaTime());
    const Vec2 f = squish::factors(m_left);
    m_set = {m_rest.x * f.x, m_rest.y * f.y, m_rest.z};
    p.setLocalScale(m_set);
}

} // namespace pk
