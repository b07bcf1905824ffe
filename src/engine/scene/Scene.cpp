/*
 * Builds, searches, steps and tears down a tree of scene objects. Ownership runs from the list of
 * roots down through each object's children, while the name and id indexes hold plain pointers
 * that must be kept in step with the tree. Pending starts, removals and destructions are queued
 * with object ids, and an id is looked up again when its queue is worked through, so an entry
 * whose object has gone is skipped. Within a frame, freeing is left to endFrame, the last step.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Guard.h"
#include "engine/scene/Script.h"
#include "engine/scene/ScriptRegistry.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace pk {

Scene::Scene(std::string name, Clock& clock)
    : m_name(std::move(name)), m_clock(&clock), m_scheduler(clock) {}

Scene::~Scene() {
    shutdown();
    // Cleared here rather than by member destruction, which would destroy the indexes before the
    // roots: objects die while the indexes, runners and scheduler still exist.
    m_roots.clear();
}

SceneServices& Scene::services() const {
    if (!m_services) throw std::logic_error("scene '" + m_name + "' is not run by an engine");
    return *m_services;
}

std::uint64_t Scene::nextId() {
    // Ids are unique across scenes so a survivor never collides with a newcomer.
    static std::atomic<std::uint64_t> last{0};
    // The first id handed out is 1, so 0 never names an object.
    return ++last;
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    // Taken before the pointer is moved into a list; the object itself stays where it is on the
    // heap.
    SceneObject& ref = *obj;
    registerObject(ref);
    if (parent) {
        ref.m_parent = parent;
        parent->m_children.push_back(std::move(obj));
    } else {
        m_roots.push_back(std::move(obj));
    }
    return ref;
}

namespace {
void copyInto(const SceneObject& from, SceneObject& to) {
    to.setTag(from.tag());
    to.setActive(from.activeSelf());
    to.setLocalPosition(from.localPosition());
    to.setLocalScale(from.localScale());
    to.setLocalRotation(from.localRotation());
    to.sprite = from.sprite;
    to.toolkitSprite = from.toolkitSprite;
    to.textMesh = from.textMesh;
    to.uiText = from.uiText;
    to.fillImage = from.fillImage;
    to.button = from.button;
    to.boxHit = from.boxHit;
    to.box2dHit = from.box2dHit;
    to.capsuleHit = from.capsuleHit;
    to.polygonHit = from.polygonHit;
    to.rigidBody2d = from.rigidBody2d;
    to.sound = from.sound;
    to.particles = from.particles;
    to.animator = from.animator;
    to.camera = from.camera;
    to.ui = from.ui;
    to.anchor = from.anchor;
}
} // namespace

SceneObject& Scene::instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = create(original.name(), parent);
    copyInto(original, copy);
    for (std::size_t i = 0; i < original.scriptCount(); ++i) {
        const Script& s = original.script(i);
        // Copying goes through the script's type, so a script without one can't be copied and is
        // left out.
        if (s.removed() || !s.type()) continue;
        copy.attach(s.type()->copy(s));
    }
    for (std::size_t i = 0; i < original.childCount(); ++i)
        instantiate(original.child(i), &copy);
    return copy;
}

void Scene::adopt(std::unique_ptr<SceneObject> object) {
    if (&object->scene() != this) {
        // A survivor from the previous scene: move it and its subtree into our index.
        std::vector<SceneObject*> all;
        auto collect = [&](SceneObject& o) { all.push_back(&o); };
        // Inactive objects are collected too, since they must also point to this scene and be
        // found in its index.
        visit(*object, collect, false);
        for (SceneObject* o : all) {
            o->m_scene = this;
            registerObject(*o);
        }
    }
    // destroyNow reads a null parent as "owned by the roots", so this has to match the list the
    // object joins.
    object->m_parent = nullptr;
    m_roots.push_back(std::move(object));
}

// Only top-level objects can be released; for a child the search fails and the result is null.
std::unique_ptr<SceneObject> Scene::release(SceneObject& root) {
    auto it =
        std::find_if(m_roots.begin(), m_roots.end(), [&](auto& r) { return r.get() == &root; });
    if (it == m_roots.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    m_roots.erase(it);
    return out;
}

SceneObject* Scene::tryFind(std::string_view name) const {
    // Names are few per bucket, and the active check only walks up the parents.
    auto [b, e] = m_byName.equal_range(name);
    SceneObject* best = nullptr;
    for (auto it = b; it != e; ++it) {
        SceneObject* o = it->second;
        if (o->m_destroyPending || !o->activeInHierarchy()) continue;
        // The order within a hash bucket is unspecified, so the lowest id decides: of two active
        // objects with ids 7 and 12, 7 wins every time.
        if (!best || o->id() < best->id()) best = o;
    }
    return best;
}

SceneObject& Scene::find(std::string_view name) const {
    if (SceneObject* o = tryFind(name)) return *o;
    throw LookupError(std::string(name));
}

// Objects already marked for destruction are included, unlike in tryFind; sorting by id gives
// oldest first.
std::vector<SceneObject*> Scene::findAll(std::string_view name) const {
    std::vector<SceneObject*> out;
    auto [b, e] = m_byName.equal_range(name);
    for (auto it = b; it != e; ++it)
        out.push_back(it->second);
    std::sort(out.begin(), out.end(), [](auto* a, auto* c) { return a->id() < c->id(); });
    return out;
}

std::vector<SceneObject*> Scene::findByTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    forEach(
        [&](SceneObject& o) {
            if (o.tag() == tag && !o.m_destroyPending) out.push_back(&o);
        },
        true);
    return out;
}

namespace {

// The first active object with a camera, depth first; asked several times a
// frame, so the walk stops there instead of going over the rest of the scene.
SceneObject* firstCamera(SceneObject& o) {
    // The object's own flag is enough, because the walk comes down from the roots and has already
    // stopped at an inactive parent.
    if (!o.activeSelf()) return nullptr;
    if (o.camera) return &o;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (SceneObject* found = firstCamera(o.child(i))) return found;
    return nullptr;
}

} // namespace

SceneObject* Scene::camera() const {
    for (const auto& root : m_roots)
        if (SceneObject* found = firstCamera(*root)) return found;
    return nullptr;
}

// Call after the name has changed: the old entry is found by oldName, the new one is made from
// o.name().
void Scene::indexRename(SceneObject& o, const std::string& oldName) {
    auto [b, e] = m_byName.equal_range(oldName);
    for (auto it = b; it != e; ++it)
        if (it->second == &o) {
            m_byName.erase(it);
            break;
        }
    m_byName.emplace(o.name(), &o);
}

void Scene::registerObject(SceneObject& o) {
    m_byName.emplace(o.name(), &o);
    m_byId[o.id()] = &o;
}

void Scene::unregisterObject(SceneObject& o) {
    auto [b, e] = m_byName.equal_range(o.name());
    for (auto it = b; it != e; ++it)
        if (it->second == &o) {
            m_byName.erase(it);
            break;
        }
    m_byId.erase(o.id());
}

void Scene::scheduleStart(Script& s) {
    m_pendingStart.emplace_back(s.object().id(), &s);
}

void Scene::scheduleRemoval(SceneObject& o) {
    m_pendingRemoval.push_back(o.id());
}

void Scene::scheduleDestroy(SceneObject& o) {
    m_pendingDestroy.push_back(o.id());
}

void Scene::startPending() {
    // Scripts added by a start() start in the next frame, like any other addition.
    auto pending = std::move(m_pendingStart);
    // A moved-from vector has no guaranteed content, and the loop below appends to this one.
    m_pendingStart.clear();
    for (auto& [id, s] : pending) {
        auto it = m_byId.find(id);
        // The id is checked first because the script may have been freed with its object; s is
        // read only once the object is known to exist.
        if (it == m_byId.end() || s->m_removed || s->m_started) continue;
        SceneObject& o = *it->second;
        if (!o.activeInHierarchy()) {
            m_pendingStart.emplace_back(id, s); // starts when its object is switched on
            continue;
        }
        // Set before the call, so a start() that fails is not tried again next frame.
        s->m_started = true;
        guarded(s->typeName(), "start", [script = s] { script->start(); });
    }
}

void Scene::update() {
    // Collected first and run afterwards, because an update may add objects or scripts and so
    // invalidate the vectors being walked.
    std::vector<Script*> live;
    forEach(
        [&](SceneObject& o) {
            for (auto& s : o.m_scripts)
                if (s->m_started && !s->m_removed && s->enabled) live.push_back(s.get());
        },
        true);
    for (Script* s : live) {
        // A step earlier in this frame may have removed it or switched its object off.
        if (s->m_removed || !s->enabled || !s->object().activeInHierarchy()) continue;
        guarded(s->typeName(), "update", [&] { s->update(); });
    }
}

void Scene::advanceTime() {
    m_scheduler.advance(m_clock->now());
    // By index: a runner may be made by a call during this pass.
    for (std::size_t i = 0; i < m_runners.size(); ++i) // NOLINT(modernize-loop-convert)
        m_runners[i]->advance(m_clock->delta(), m_clock->now());
}

void Scene::killScriptTasks(SceneObject& o) {
    for (auto& s : o.m_scripts)
        m_scheduler.kill(s.get());
    for (auto& r : m_runners)
        r->forget(o);
    for (auto& c : o.m_children)
        killScriptTasks(*c);
}

// Order matters: tasks and runners let go while the scripts still exist, then the subtree leaves
// the index, and erasing the owning pointer comes last. That erase frees the whole subtree, so o
// must not be used after it.
void Scene::destroyNow(SceneObject& o) {
    killScriptTasks(o);
    std::vector<SceneObject*> all;
    auto collect = [&](SceneObject& x) { all.push_back(&x); };
    visit(o, collect, false);
    for (SceneObject* x : all)
        unregisterObject(*x);
    // Relies on the subtree being unregistered already: a missing id marks the entries to drop.
    std::erase_if(m_pendingStart, [&](auto& p) { return !m_byId.count(p.first); });
    if (o.m_parent) {
        auto& sib = o.m_parent->m_children;
        std::erase_if(sib, [&](auto& c) { return c.get() == &o; });
    } else {
        std::erase_if(m_roots, [&](auto& c) { return c.get() == &o; });
    }
}

void Scene::endFrame() {
    // The list is swapped for an empty one, so an action that queues another doesn't disturb this
    // loop.
    for (auto& action : std::exchange(m_endOfFrame, {}))
        guarded("Scene", "end of frame", action);
    for (std::uint64_t id : std::exchange(m_pendingRemoval, {})) {
        auto it = m_byId.find(id);
        if (it == m_byId.end()) continue;
        auto& scripts = it->second->m_scripts;
        // Must come before the scripts are erased, as it reads m_removed through the queued
        // pointers.
        std::erase_if(m_pendingStart, [&](auto& p) { return p.second->m_removed; });
        std::erase_if(scripts, [](auto& s) { return s->m_removed; });
    }
    for (std::uint64_t id : std::exchange(m_pendingDestroy, {})) {
        auto it = m_byId.find(id);
        // If object 4 and its child 5 are both queued, destroying 4 also unregisters 5, whose turn
        // then finds nothing. An object queued twice is handled the same way.
        if (it != m_byId.end()) destroyNow(*it->second);
    }
}

// Runners are emptied but kept, and the objects and pending lists are left alone.
void Scene::shutdown() {
    m_scheduler.clear();
    for (auto& r : m_runners)
        r->clear();
}

} // namespace pk
