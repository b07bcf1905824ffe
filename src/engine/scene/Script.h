#pragma once
// The base of every scene script (and of the game's components): per-frame
// step, start, pointer handlers, timed sequences and delayed calls.
// A script belongs to one object; its sequences and delayed calls die with it.
// It is handed what it works with: its object, its scene (and through it the
// engine's services), and each pointer event.
// Scripts hold names, not objects: find what you act on at the moment of use.

#include "engine/time/Sequence.h"

#include <string>
#include <string_view>

namespace pk {

class SceneObject;
class Scene;
class SceneServices;
struct PointerEvent;
struct ScriptType;

class Script {
public:
    Script() = default;
    virtual ~Script();
    /// Copies fields only (template copies); the copy belongs to no object yet.
    Script(const Script& other) : enabled(other.enabled) {}
    Script& operator=(const Script&) = delete;

    /// Called once, at the start of the first frame after the script was added.
    virtual void start() {}
    /// Called every frame while the script and its object are enabled and active.
    virtual void update() {}
    /// Pointer handlers: delivered to the scripts of the object that was pressed,
    /// each with the pointer as of that event.
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {} ///< every frame while held, moved or not
    virtual void onPointerUp(const PointerEvent&) {}
    /// True while touches on this object and its children should pass through
    /// them to whatever lies below (a card still arriving). Asked on every pick.
    virtual bool holdsTouches() const { return false; }

    bool enabled = true;

    SceneObject& object() const { return *m_object; }
    Scene& scene() const;
    /// The engine's services, asked of this script's scene.
    SceneServices& services() const;
    const ScriptType* type() const { return m_type; }
    std::string_view typeName() const;
    bool started() const { return m_started; }
    bool removed() const { return m_removed; }
    /// A sequence it started is running, or a delayed call of it is still to come.
    bool busy() const;

protected:
    /// Runs `sequence` at once up to its first wait; `name` appears in error logs.
    /// A sequence made by a function of the script starts with PK_START instead, so
    /// its name is the function's and never goes stale when the function is renamed.
    void start(Sequence sequence, std::string name);
    /// Ends every sequence this script started.
    void stopSequences();
    /// Calls this script's registered method `method` after `delay` s of game time.
    void invoke(std::string method, float delay);
    void cancelInvoke(std::string_view method = {});
    static Wait wait(float seconds) { return Wait{seconds}; }
    /// Seconds of game time since the scene's clock started.
    double time() const;
    /// Game time of the current frame, seconds.
    float deltaTime() const;

private:
    friend class SceneObject;
    friend class Scene;
    friend class ScriptRegistry;
    SceneObject* m_object = nullptr;
    const ScriptType* m_type = nullptr;
    bool m_started = false;
    bool m_removed = false;
};

/// The function's name in a call as written: "MouldAction(m.mould)" -> "MouldAction".
constexpr std::string_view sequenceName(std::string_view call) {
    return call.substr(0, call.find('('));
}

} // namespace pk

/// Starts the sequence that `call` makes, named after the function it calls:
/// `PK_START(MixerOnAction())` is `Script::start(MixerOnAction(), "MixerOnAction")`
/// with the name written once.
#define PK_START(call) Script::start(call, std::string(::pk::sequenceName(#call)))
