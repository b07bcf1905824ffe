#include "core/TapGuard.h"

#include "engine/input/PointerEvent.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneServices.h"

#include <cmath>

namespace pk {

bool TapGuard::wholeOnScreen() const {
    const SceneObject& o = object();
    std::optional<Rect> box = rendererBounds(o);
    if (!box) return true; // a group without its own picture: its middle counts
    const CameraView& camera = services().pointerEvent().camera;
    const auto w = static_cast<float>(camera.viewport.width);
    const auto h = static_cast<float>(camera.viewport.height);
    for (Vec2 corner : {Vec2{box->minX, box->minY}, Vec2{box->maxX, box->maxY}}) {
        Vec2 px = camera.toScreen(o, corner);
        if (px.x < -1 || px.y < -1 || px.x > w + 1 || px.y > h + 1) return false;
    }
    return true;
}

void TapGuard::update() {
    const SceneObject& o = object();
    const std::uint64_t frame = scene().clock().frame();
    const Vec3 p = o.worldPosition();
    const Vec2 screen = services().pointerEvent().camera.toScreen(o, {p.x, p.y});
    const Vec3 scale = o.worldScale();
    // Switched on since the last frame, sliding, growing or partly off the
    // screen: the wait starts again.
    bool moved = std::fabs(screen.x - m_lastScreen.x) > 0.5f ||
                 std::fabs(screen.y - m_lastScreen.y) > 0.5f ||
                 std::fabs(scale.x - m_lastScale.x) > 1e-3f ||
                 std::fabs(scale.y - m_lastScale.y) > 1e-3f;
    // Seen here a frame after it got where it is (the motions run after the
    // scripts): it has stood there this frame's time already, so a slow frame
    // rate does not make the wait longer by a whole frame.
    if (m_lastFrame == 0 || m_lastFrame + 1 != frame || moved || !wholeOnScreen())
        m_still = wholeOnScreen() ? deltaTime() : 0;
    else
        m_still += deltaTime();
    m_lastFrame = frame;
    m_lastScreen = screen;
    m_lastScale = scale;
}

bool TapGuard::holdsTouches() const {
    // Not updated in the last frame: it has just come on (or never ran).
    if (m_lastFrame == 0 || m_lastFrame + 1 < scene().clock().frame()) return true;
    return m_still < settle;
}

} // namespace pk
