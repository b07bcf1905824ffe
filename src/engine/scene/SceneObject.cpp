/*
 * Keeps an object's place in the tree, its transform and its scripts, and tells the scene what it
 * has to know. Local position, rotation and scale are what is stored; world values are worked out
 * by walking up m_parent on each call, and the world setters turn their input back into local
 * values under the current parent. Renames and new scripts reach the scene at once, while script
 * removal and destruction set a flag here and queue the object for the scene to finish.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Guard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Script.h"
#include "engine/scene/ScriptRegistry.h"

#include <algorithm>

namespace pk {

// Takes an id from the scene and nothing more: the object enters no list or index here.
SceneObject::SceneObject(Scene& scene, std::string name)
    : m_scene(&scene), m_name(std::move(name)), m_id(scene.nextId()) {}

// Defined here because deleting the owned scripts needs the full Script type, which the header
// only forward-declares.
SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string name) {
    if (name == m_name) return;
    // The new name is in place before the index is told; the old one goes along so its entry can
    // be found.
    std::string old = std::exchange(m_name, std::move(name));
    m_scene->indexRename(*this, old);
}

void SceneObject::setTag(std::string tag) {
    m_tag = std::move(tag);
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (!o->m_active) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    m_active = active;
}

bool SceneObject::isAncestorOf(const SceneObject& other) const {
    for (const SceneObject* o = other.m_parent; o; o = o->m_parent)
        if (o == this) return true;
    return false;
}

std::string SceneObject::path() const {
    std::string p;
    // Walks upward and inserts at the front: "/c", then "/b/c", then "/a/b/c".
    for (const SceneObject* o = this; o; o = o->m_parent)
        p.insert(0, "/" + o->m_name);
    return p;
}

Affine SceneObject::worldMatrix() const {
    Affine local = localMatrix();
    return m_parent ? m_parent->worldMatrix() * local : local;
}

Quat SceneObject::worldRotation() const {
    return m_parent ? m_parent->worldRotation() * m_rotation : m_rotation;
}

void SceneObject::setWorldRotation(Quat q) {
    // Solves parent * local = q for local; the inverse must stand on the left because rotations
    // don't commute.
    m_rotation = m_parent ? m_parent->worldRotation().inverse() * q : q;
}

Vec3 SceneObject::worldScale() const {
    Vec3 s = m_scale;
    for (const SceneObject* o = m_parent; o; o = o->m_parent)
        s = {s.x * o->m_scale.x, s.y * o->m_scale.y, s.z * o->m_scale.z};
    return s;
}

void SceneObject::setWorldScale(Vec3 s) {
    Vec3 p = m_parent ? m_parent->worldScale() : Vec3{1, 1, 1};
    // An axis the parent scales to 0 gets 0 instead of a division by zero; otherwise world 6 under
    // parent 2 gives local 3.
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    m_scale = {div(s.x, p.x), div(s.y, p.y), div(s.z, p.z)};
}

void SceneObject::setWorldPosition(Vec3 p) {
    if (!m_parent) {
        m_position = p;
        return;
    }
    // Invert the parent's rotation and scale by hand: the full 3x3 may be singular
    // (a parent scaled to 0 on z), which only matters for z.
    Affine pw = m_parent->worldMatrix();
    Vec3 d = p - pw.translation();
    Quat r = m_parent->worldRotation();
    Vec3 s = m_parent->worldScale();
    // Undoes the parent's steps in reverse: offset, rotation, then scale. With an unrotated parent
    // at x 10, scale 2, a target of 16 gives offset 6 and local x 3.
    Vec3 local = r.inverse().rotate(d);
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    m_position = {div(local.x, s.x), div(local.y, s.y), div(local.z, s.z)};
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    if (parent == m_parent) return;
    if (parent == this || (parent && isAncestorOf(*parent)))
        throw std::runtime_error("cannot make '" + m_name + "' a child of its own descendant '" +
                                 parent->m_name + "'");
    // Read before relinking, while m_parent still leads up the old chain.
    Vec3 wp = worldPosition();
    Quat wr = worldRotation();
    Vec3 ws = worldScale();
    std::unique_ptr<SceneObject> self;
    if (m_parent) {
        auto& sib = m_parent->m_children;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
        // Ownership moves out before the erase; erasing a slot that still owned this object would
        // delete it in the middle of its own method.
        self = std::move(*it);
        sib.erase(it);
    } else {
        self = m_scene->release(*this);
    }
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(std::move(self));
    else
        m_scene->adopt(std::move(self));
    if (keepWorld) {
        setWorldRotation(wr);
        setWorldScale(ws);
        setWorldPosition(wp);
    }
}

bool SceneObject::isInterface() const {
    // These parts count only on the object itself, whereas the ui flag is inherited from any
    // parent.
    if (uiText || fillImage) return true;
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (o->ui) return true;
    return false;
}

std::optional<Vec2> SceneObject::anchorInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (o->anchor) return o->anchor;
    return std::nullopt;
}

bool SceneObject::anyHitAreaEnabled() const {
    return (boxHit && boxHit->enabled) || (box2dHit && box2dHit->enabled) ||
           (capsuleHit && capsuleHit->enabled) || (polygonHit && polygonHit->enabled);
}

Script& SceneObject::attach(std::unique_ptr<Script> script) {
    script->m_object = this;
    // Scripts made by the registry arrive with their type set; those from add<T>() are looked up
    // here and stay untyped if their class isn't registered.
    if (!script->m_type) script->m_type = ScriptRegistry::shared().typeOf(*script);
    Script& ref = *script;
    m_scripts.push_back(std::move(script));
    m_scene->scheduleStart(ref);
    return ref;
}

void SceneObject::remove(Script& script) {
    if (script.m_removed) return;
    script.m_removed = true;
    m_scene->scheduler().kill(&script);
    m_scene->scheduleRemoval(*this);
}

bool SceneObject::isRemoved(const Script& s) const {
    return s.m_removed;
}

Script* SceneObject::getByType(std::string_view typeName) const {
    for (auto& s : m_scripts)
        if (!s->m_removed && s->typeName() == typeName) return s.get();
    return nullptr;
}

int SceneObject::send(std::string_view method, SceneObject* argument) {
    int received = 0;
    // Index loop: a handler may add scripts to this object.
    for (std::size_t i = 0; i < m_scripts.size(); ++i) { // NOLINT(modernize-loop-convert)
        Script* s = m_scripts[i].get();
        if (s->m_removed || !s->type()) continue;
        const ScriptType::Method* m = s->type()->method(method);
        if (!m) continue;
        // Counted before the call, so a handler that throws still counts as having received the
        // message.
        ++received;
        guarded(s->typeName(), method, [&] { (*m)(*s, argument); });
    }
    return received;
}

void SceneObject::destroy() {
    if (m_destroyPending) return;
    m_destroyPending = true;
    m_scene->scheduleDestroy(*this);
}

} // namespace pk
