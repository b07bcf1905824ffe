#pragma once
// A scene: the tree of objects, the index that finds them by name, and the
// runners that belong to it (scripts' sequences and delayed calls, tweens).
// Ending a scene ends all of them. Removals and destruction are applied at the
// end of the frame (`endFrame`), so pointers stay valid during a frame.

#include "engine/scene/Margin.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRunner.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pk {

class SceneServices;
class TweenRunner;

class Scene {
public:
    /// `clock` must outlive the scene (the engine's clock).
    Scene(std::string name, Clock& clock);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    Clock& clock() const { return *m_clock; }
    Scheduler& scheduler() { return m_scheduler; }
    /// The scene's tweens. The tween library, which sits above the scene, defines
    /// this (engine/tween/TweenRunner.h): the scene itself never names it.
    TweenRunner& tweens();
    /// The scene's runner of type R (made on first use), advanced after the delayed calls.
    template <class R> R& runner() {
        for (auto& r : m_runners)
            if (auto* found = dynamic_cast<R*>(r.get())) return *found;
        m_runners.push_back(std::make_unique<R>());
        return static_cast<R&>(*m_runners.back());
    }
    /// The engine running this scene; logic_error for a scene no engine runs.
    SceneServices& services() const;
    /// Whether an engine runs this scene (services() would answer).
    bool runByEngine() const { return m_services != nullptr; }
    /// Set by the engine when it installs the scene (null: none).
    void setServices(SceneServices* services) { m_services = services; }

    // --- Objects ---
    /// A new object at the top level or under `parent`, last among its siblings.
    SceneObject& create(std::string name, SceneObject* parent = nullptr);
    /// A deep copy of `original` (parts, children, scripts' fields); the copy's
    /// scripts start next frame.
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    /// Moves a surviving object (and its subtree) in from another scene.
    void adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> release(SceneObject& root);
    std::size_t rootCount() const { return m_roots.size(); }
    SceneObject& root(std::size_t i) const { return *m_roots.at(i); }

    /// The active object named exactly `name`, or LookupError.
    SceneObject& find(std::string_view name) const;
    /// The same without throwing; null when no active object has the name.
    SceneObject* tryFind(std::string_view name) const;
    /// Any object with the name, active or not (for scene data references).
    std::vector<SceneObject*> findAll(std::string_view name) const;
    /// Active objects with the tag, in scene order.
    std::vector<SceneObject*> findByTag(std::string_view tag) const;
    /// Every object, depth first in scene order (drawing, hit testing, dumps).
    template <class F> void forEach(F&& fn, bool activeOnly = false) const {
        for (auto& r : m_roots)
            visit(*r, fn, activeOnly);
    }
    /// The object with this id, active or not; null once it is destroyed.
    SceneObject* byId(std::uint64_t id) const {
        auto it = m_byId.find(id);
        return it == m_byId.end() ? nullptr : it->second;
    }
    std::size_t objectCount() const { return m_byId.size(); }

    /// The camera object (first one with a camera part), or null.
    SceneObject* camera() const;

    /// What fills the window beyond the design area.
    Margin margin;

    /// Named paths for path moves.
    std::map<std::string, std::vector<Vec3>, std::less<>> paths;

    // --- Frame (called by the engine in this order) ---
    void startPending(); ///< start() of scripts added since the last frame
    void update();       ///< per-frame step of every enabled script
    void advanceTime();  ///< sequences, delayed calls, tweens
    void endFrame();     ///< apply removals and destruction

    /// Runs `action` at the start of this frame's endFrame, before removals and
    /// destruction (a part that must stop working from the next frame on).
    /// Actions queued while they run wait for the next frame's end.
    void atEndOfFrame(std::function<void()> action) { m_endOfFrame.push_back(std::move(action)); }

    /// Kills every sequence, delayed call and tween (the scene is ending).
    void shutdown();

    // Used by SceneObject to keep the index and the pending lists right.
    void indexRename(SceneObject& o, const std::string& oldName);
    void scheduleStart(Script& s);
    void scheduleRemoval(SceneObject& o);
    void scheduleDestroy(SceneObject& o);
    static std::uint64_t nextId();
    void registerObject(SceneObject& o);
    void unregisterObject(SceneObject& o);

private:
    template <class F> static void visit(SceneObject& o, F& fn, bool activeOnly) {
        if (activeOnly && !o.activeSelf()) return;
        fn(o);
        for (std::size_t i = 0; i < o.childCount(); ++i)
            visit(o.child(i), fn, activeOnly);
    }
    void destroyNow(SceneObject& o);
    void killScriptTasks(SceneObject& o);

    std::string m_name;
    Clock* m_clock;
    SceneServices* m_services = nullptr;
    Scheduler m_scheduler;
    std::vector<std::unique_ptr<SceneRunner>> m_runners;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
    /// Looked up by string_view without building a string for every call.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_multimap<std::string, SceneObject*, NameHash, std::equal_to<>> m_byName;
    std::unordered_map<std::uint64_t, SceneObject*> m_byId;
    std::vector<std::pair<std::uint64_t, Script*>> m_pendingStart;
    std::vector<std::uint64_t> m_pendingRemoval; ///< objects with scripts to drop
    std::vector<std::uint64_t> m_pendingDestroy;
    std::vector<std::function<void()>> m_endOfFrame;
};

} // namespace pk
