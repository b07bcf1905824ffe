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

Vec2 Pointer::world(const Scene& scene, const Viewport& viewport) const {
    return screenToWorld(viewport, View::of(scene), m_screen);
}

SceneObject* Pointer::pressedObject(const Scene& scene) const {
    return m_pressedId ? scene.byId(m_pressedId) : nullptr;
}

void Pointer::dispatch(Scene& scene, const Viewport& vp) {
    for (const Event& e : std::exchange(m_queue, {})) {
        switch (e.kind) {
        case Kind::Down: {
            if (m_held) break; // a second finger
            m_held = true;
            m_screen = e.at;
            SceneObject* hit = pick(scene, world(scene, vp), vp.screenToDesign(m_screen));
            m_pressedId = hit ? hit->id() : 0;
            m_pressedButton = hit && hit->button && hit->button->enabled;
            if (hit) toScripts(*hit, "OnMouseDown", [](Script& s) { s.onPointerDown(); });
            break;
        }
        case Kind::Move:
            m_screen = e.at;
            break;
        case Kind::Up: {
            if (!m_held) break;
            m_held = false;
            SceneObject* p = pressedObject(scene);
            if (p && p->activeInHierarchy()) {
                toScripts(*p, "OnMouseUp", [](Script& s) { s.onPointerUp(); });
                SceneObject* under = pick(scene, world(scene, vp), vp.screenToDesign(m_screen));
                if (m_pressedButton && under == p && p->button && p->button->enabled) {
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
    // Once a frame while held, moved or not.
    if (m_held)
        if (SceneObject* p = pressedObject(scene); p && p->activeInHierarchy())
            toScripts(*p, "OnMouseDrag", [](Script& s) { s.onPointerDrag(); });
}

} // namespace pk
