#pragma once
// The one pointer (a finger, or the mouse standing in for it). Events are
// queued as they arrive and delivered at the start of the next frame:
// press to the object under the finger, drag every frame while held (moved or
// not) and release to the object that was pressed; a button fires when pressed
// and released on it while enabled. A second finger is ignored (multi-touch off).
// Each handler is handed a PointerEvent mapped through this frame's camera.

#include "engine/base/Math.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Viewport.h"

#include <cstdint>
#include <vector>

namespace pk {

class Scene;
class SceneObject;

class Pointer {
public:
    void press(Vec2 screenPx);
    void moveTo(Vec2 screenPx);
    void release();

    /// Frame step 1: delivers the queued events and the drag of a held pointer.
    void dispatch(Scene& scene, const Viewport& viewport);
    /// Forgets the pressed object (the scene is ending).
    void reset();

    bool held() const { return m_held; }
    Vec2 screen() const { return m_screen; }
    /// The pointer as of the last dispatch: what the handlers were handed.
    const PointerEvent& event() const { return m_event; }
    /// The object a finger came down on in the last dispatch (0: none did).
    std::uint64_t pressLandedOn() const { return m_landedOn; }
    /// The object the current press went to, if it is still there.
    SceneObject* pressedObject(const Scene& scene) const;

private:
    enum class Kind { Down, Move, Up };
    struct Queued {
        Kind kind;
        Vec2 at;
    };
    void refresh(const Scene& scene, const Viewport& viewport);

    std::vector<Queued> m_queue;
    Vec2 m_screen;
    bool m_held = false;
    std::uint64_t m_pressedId = 0;
    std::uint64_t m_landedOn = 0;
    bool m_pressedButton = false;
    PointerEvent m_event;
};

} // namespace pk
