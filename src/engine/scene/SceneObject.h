#pragma once
// A named object of a scene: transform, ordered children, optional parts
// (sprite, text, hit areas, sound, particles, animator, ...) and scripts.
// Objects are owned by their scene; a pointer stays valid until the end of the
// frame in which the object is destroyed. Don't rely on names being unique:
// lookups take whichever active object has the name.

#include "engine/base/Errors.h"
#include "engine/base/Math.h"
#include "engine/scene/Parts.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace pk {

class Scene;
class Script;

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& scene() const { return *m_scene; }
    const std::string& name() const { return m_name; }
    void setName(std::string name);
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag);
    std::uint64_t id() const { return m_id; } ///< unique in the run, never reused

    // --- Active flag ---
    bool activeSelf() const { return m_active; }
    bool activeInHierarchy() const; ///< itself and every parent active
    void setActive(bool active);

    // --- Hierarchy ---
    SceneObject* parent() const { return m_parent; }
    std::size_t childCount() const { return m_children.size(); }
    SceneObject& child(std::size_t index) const { return *m_children.at(index); }
    /// Moves under `parent` (null = top level). keepWorld: the place on screen stays.
    void setParent(SceneObject* parent, bool keepWorld = true);
    bool isAncestorOf(const SceneObject& other) const;
    std::string path() const; ///< "/Root/child/name" for messages

    // --- Transform (local unless named world) ---
    Vec3 localPosition() const { return m_position; }
    void setLocalPosition(Vec3 p) { m_position = p; }
    Vec3 localScale() const { return m_scale; }
    void setLocalScale(Vec3 s) { m_scale = s; }
    Quat localRotation() const { return m_rotation; }
    void setLocalRotation(Quat q) { m_rotation = q; }
    Vec3 localEuler() const { return m_rotation.toEuler(); }
    void setLocalEuler(Vec3 degrees) { m_rotation = Quat::fromEuler(degrees); }
    Affine localMatrix() const { return Affine::trs(m_position, m_rotation, m_scale); }
    Affine worldMatrix() const;
    Vec3 worldPosition() const { return worldMatrix().translation(); }
    void setWorldPosition(Vec3 p);
    Quat worldRotation() const;
    void setWorldRotation(Quat q);
    Vec3 worldScale() const; ///< product of the scales up the tree (ignores skew)
    void setWorldScale(Vec3 s);

    // --- Parts (plain data; null/empty when absent) ---
    std::optional<Sprite> sprite;
    std::optional<ToolkitSprite> toolkitSprite;
    std::optional<TextMesh> textMesh;
    std::optional<UiText> uiText;
    std::optional<FillImage> fillImage;
    std::optional<Button> button;
    std::optional<BoxHit> boxHit;
    std::optional<Box2DHit> box2dHit;
    std::optional<CapsuleHit> capsuleHit;
    std::optional<PolygonHit> polygonHit;
    std::optional<RigidBody2D> rigidBody2d;
    std::optional<SoundSource> sound;
    std::optional<ParticleEmitter> particles;
    std::optional<Animator> animator;
    std::optional<Camera> camera;
    /// An interface element: placed in design-area coordinates, drawn above the
    /// world and not moved by the camera.
    bool ui = false;
    /// True when this object or a parent is an interface element, or it carries
    /// an interface part (ui text, fill bar): drawn and touched in design space.
    bool isInterface() const;
    /// The window edge or corner this object keeps to when the window shows more
    /// than the design area: x -1 left, 1 right; y -1 bottom, 1 top; 0 the middle.
    /// (0, 0) belongs to the window without moving (a shade over the whole
    /// screen). Anchored objects are never cut at the design area. None: it
    /// belongs to the design area.
    std::optional<Vec2> anchor;
    /// Its own anchor, else the nearest parent's: a whole anchored group moves together.
    std::optional<Vec2> anchorInHierarchy() const;
    /// Kept across scene loads (the sound holder).
    bool survivesSceneLoad = false;

    /// The part, or MissingPartError("'name' has no <what>").
    template <class P> P& need(std::optional<P>& part, const char* what) {
        if (!part) throw MissingPartError(m_name, what);
        return *part;
    }
    bool anyHitAreaEnabled() const;

    // --- Scripts ---
    /// Adds a script; it starts in the next frame (or at scene start while loading).
    template <class T> T& add() {
        auto script = std::make_unique<T>();
        T& ref = *script;
        attach(std::move(script));
        return ref;
    }
    Script& attach(std::unique_ptr<Script> script);
    /// Marks the script for removal at the end of the frame; it gets no more calls.
    void remove(Script& script);
    template <class T> T* get() const {
        for (auto& s : m_scripts)
            if (auto* t = dynamic_cast<T*>(s.get()); t && !isRemoved(*s)) return t;
        return nullptr;
    }
    Script* getByType(std::string_view typeName) const;
    std::size_t scriptCount() const { return m_scripts.size(); }
    Script& script(std::size_t index) const { return *m_scripts[index]; }
    /// Calls `method` on every script of this object that has it (a message).
    /// Each call runs in the error guard. Returns how many scripts received it.
    int send(std::string_view method, SceneObject* argument = nullptr);

    /// Destroys this object and its children at the end of the frame.
    void destroy();
    bool destroyPending() const { return m_destroyPending; }

private:
    friend class Scene;
    bool isRemoved(const Script& s) const;

    Scene* m_scene;
    std::string m_name;
    std::string m_tag;
    std::uint64_t m_id;
    bool m_active = true;
    bool m_destroyPending = false;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Script>> m_scripts;
    Vec3 m_position;
    Vec3 m_scale{1, 1, 1};
    Quat m_rotation;
};

} // namespace pk
