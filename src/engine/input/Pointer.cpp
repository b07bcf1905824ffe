#include "engine/input/Pointer.h"

#include "engine/base/Guard.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Script.h"

namespace pk {
namespace {

template <class F> void toScripts(SceneObject& o, const char* handler, F fn) {
    for (std::size_t i = 0; i < o.scriptCount(); ++i) {
        Script& s = o.script(i);
        if (!s.started() || s.removed() || !s.enabled) continue;
        guarded(s.typeName(), handler, [&] { fn(s); });
    }
}

SceneObject* under(const Scene& scene, const PointerEvent& e) {
    return pickOnScreen(scene, e.camera, e.screen);
}

} // namespace

void Pointer::press(Vec2 at) {
    m_queue.push_back({Kind::Down, at});
}
void Pointer::moveTo(Vec2 at) {
    m_queue.push_back({Kind::Move, at});
}
void Pointer::release() {
    m_queue.push_back({Kind::Up, {}});
}

void Pointer::reset() {
    m_pressedId = 0;
    m_pressedButton = false;
}

SceneObject* Pointer::pressedObject(const Scene& scene) const {
    return m_pressedId ? scene.byId(m_pressedId) : nullptr;
}

void Pointer::refresh(const Scene& scene, const Viewport& vp) {
    // The camera as of this event: a handler of an earlier event may have moved it.
    const CameraView camera = CameraView::of(scene, vp);
    m_event.camera = camera;
    m_event.screen = m_screen;
    m_event.world = camera.screenToWorld(m_screen);
    m_event.held = m_held;
}

void Pointer::dispatch(Scene& scene, const Viewport& vp) {
    // The screen's size and fit as of this frame, for scripts that place things
    // on screen between touches (the camera itself moves only with an event).
    m_event.camera.viewport = vp;
    m_landedOn = 0;
    for (const Queued& q : std::exchange(m_queue, {})) {
        switch (q.kind) {
        case Kind::Down: {
            if (m_held) break; // a second finger
            m_held = true;
            m_screen = q.at;
            refresh(scene, vp);
            m_event.pressScreen = m_event.screen;
            m_event.pressWorld = m_event.world;
            SceneObject* hit = under(scene, m_event);
            m_pressedId = hit ? hit->id() : 0;
            m_landedOn = m_pressedId;
            m_pressedButton = hit && hit->button && hit->button->enabled;
            const PointerEvent e = m_event;
            if (hit) toScripts(*hit, "OnMouseDown", [&](Script& s) { s.onPointerDown(e); });
            break;
        }
        case Kind::Move:
            m_screen = q.at;
            refresh(scene, vp);
            break;
        case Kind::Up: {
            if (!m_held) break;
            m_held = false;
            refresh(scene, vp);
            const PointerEvent e = m_event;
            SceneObject* p = pressedObject(scene);
            if (p && p->activeInHierarchy()) {
                toScripts(*p, "OnMouseUp", [&](Script& s) { s.onPointerUp(e); });
                if (m_pressedButton && under(scene, e) == p && p->button && p->button->enabled) {
                    Button b = *p->button;
                    if (b.target && !b.method.empty()) {
                        if (b.target->send(b.method, b.argument) == 0)
                            reportHandlerError(b.target->name(), b.method,
                                               "no script on '" + b.target->name() +
                                                   "' has the method");
                    }
                }
            }
            reset();
            break;
        }
        }
    }
    // This frame's pointer (what scripts following the finger read), then the
    // drag, once a frame while held, moved or not.
    refresh(scene, vp);
    if (m_held)
        if (SceneObject* p = pressedObject(scene); p && p->activeInHierarchy()) {
            const PointerEvent e = m_event;
            toScripts(*p, "OnMouseDrag", [&](Script& s) { s.onPointerDrag(e); });
        }
}

} // namespace pk
