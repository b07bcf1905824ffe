// Sections: Reading and writing animated values; Sampling clips; One animator over one frame; The
// engine's calls

#include "engine/anim/Animators.h"

#include "engine/time/LoopSteps.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace pk {
namespace {

using Property = Animator::Property;

// Passes through one looping clip per frame at most this often (a tiny clip in a
// long frame must not stall the game calling its events).
constexpr int kMaxPasses = 16;

// --- Reading and writing animated values ---
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Degrees in (-180, 180], so a fade turns the short way.
float signedAngle(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

bool isAngle(Property p) {
    return p == Property::RotationZ || p == Property::RotationY;
}

float read(const SceneObject& t, Property p) {
    switch (p) {
    case Property::X:
        return t.localPosition().x;
    case Property::Y:
        return t.localPosition().y;
    case Property::Z:
        return t.localPosition().z;
    case Property::RotationZ:
        return signedAngle(t.localEuler().z);
    case Property::RotationY:
        return signedAngle(t.localEuler().y);
    case Property::ScaleX:
        return t.localScale().x;
    case Property::ScaleY:
        return t.localScale().y;
    case Property::Alpha:
        return t.sprite ? t.sprite->color.a : 1;
    case Property::Image:
        return 0;
    }
    return 0;
}

void write(SceneObject& t, Property p, float v) {
    Vec3 pos = t.localPosition();
    Vec3 scale = t.localScale();
    switch (p) {
    case Property::X:
        pos.x = v;
        break;
    case Property::Y:
        pos.y = v;
        break;
    case Property::Z:
        pos.z = v;
        break;
    case Property::ScaleX:
        scale.x = v;
        break;
    case Property::ScaleY:
        scale.y = v;
        break;
    case Property::RotationZ:
    case Property::RotationY: {
        // The other angles stay as they are (a customer turned about y by a script
        // keeps facing that way while its body tilts about z).
        Vec3 e = t.localEuler();
        (p == Property::RotationZ ? e.z : e.y) = v;
        t.setLocalEuler(e);
        return;
    }
    case Property::Alpha:
        if (t.sprite) t.sprite->color.a = std::clamp(v, 0.0f, 1.0f);
        return;
    case Property::Image:
        return;
    }
    t.setLocalPosition(pos);
    t.setLocalScale(scale);
}

const std::string* readImage(const SceneObject& t) {
    return t.sprite ? &t.sprite->image : nullptr;
}

// --- Sampling clips ---
// The value of a numeric track at `time`: straight lines between keys, held
// before the first and after the last.
float sample(const std::vector<Animator::Key>& keys, float time) {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        if (time < b.time) {
            float span = b.time - a.time;
            return span > 0 ? lerp(a.value, b.value, (time - a.time) / span) : b.value;
        }
    }
    return keys.back().value;
}

const std::string& sampleImage(const std::vector<Animator::ImageKey>& keys, float time) {
    const std::string* shown = &keys.front().image;
    for (const auto& k : keys)
        if (k.time <= time) shown = &k.image;
    return *shown;
}

const Animator::State* stateNamed(const Animator& a, std::string_view name) {
    for (const auto& s : a.states)
        if (s.name == name) return &s;
    return nullptr;
}

const Animator::Track* trackFor(const Animator::State* s, const Animator::Channel& c) {
    if (!s) return nullptr;
    for (const auto& t : s->tracks)
        if (t.target == c.target && t.property == c.property) {
            if (c.property == Property::Image ? t.images.empty() : t.keys.empty()) return nullptr;
            return &t;
        }
    return nullptr;
}

// Seconds into the clip for time `t` since the state began.
float clipTime(const Animator::State& s, float t) {
    if (s.loop && s.length > 0) return std::fmod(t, s.length);
    return std::min(t, s.length);
}

// --- One animator over one frame ---
class Runner {
public:
    /// `now`: the game clock at the end of this frame.
    Runner(SceneObject& o, Animator& a, double now) : m_o(o), m_a(a), m_now(now) {}

    // Returns the event methods the clip passed this frame, in order.
    std::vector<std::string> advance(float dt) {
        if (!m_a.started) start();
        chooseState();
        const Animator::State* s = stateNamed(m_a, m_a.current);
        float before = m_a.stateTime;
        if (before == 0) m_a.stateBegan = m_now - dt;
        m_a.stateTime += dt;
        m_a.fadeTime += dt;
        apply(s);
        return s ? passedEvents(*s, before, m_a.stateTime) : std::vector<std::string>{};
    }

private:
    void start() {
        m_a.started = true;
        m_a.fadeTime = m_a.crossFade; // the first state shows at once
        m_a.stateTime = 0;
        if (!stateNamed(m_a, m_a.current))
            m_a.current = m_a.states.empty() ? "" : m_a.states.front().name;
        // Every property any state animates, with the value it has now: states that
        // leave it alone put this back.
        m_a.channels.clear();
        for (const auto& s : m_a.states)
            for (const auto& t : s.tracks) {
                bool known = std::any_of(m_a.channels.begin(), m_a.channels.end(), [&](auto& c) {
                    return c.target == t.target && c.property == t.property;
                });
                if (known) continue;
                Animator::Channel c;
                c.target = t.target;
                c.property = t.property;
                if (SceneObject* target = resolve(c)) {
                    c.rest = read(*target, t.property);
                    if (const std::string* img = readImage(*target)) c.restImage = *img;
                }
                c.from = c.rest;
                m_a.channels.push_back(std::move(c));
            }
    }

    bool holds(const Animator::Transition& t) const {
        if (!t.from.empty() && t.from != m_a.current) return false;
        if (t.to == m_a.current) return false;
        if (!t.parameter.empty()) {
            auto it = m_a.parameters.find(t.parameter);
            if ((it != m_a.parameters.end() && it->second) != t.value) return false;
        }
        if (t.atEnd) {
            const Animator::State* s = stateNamed(m_a, m_a.current);
            if (s && m_a.stateTime < s->length) return false;
        }
        return true;
    }

    void chooseState() {
        for (const auto& t : m_a.transitions) {
            if (!holds(t)) continue;
            if (!stateNamed(m_a, t.to)) {
                warnOnce("no state '" + t.to + "'");
                continue;
            }
            // The fade starts from what is on screen now, mid-fade or not.
            for (auto& c : m_a.channels)
                if (SceneObject* target = resolve(c)) c.from = read(*target, c.property);
            m_a.current = t.to;
            m_a.stateTime = 0;
            m_a.fadeTime = 0;
            return;
        }
    }

    void apply(const Animator::State* s) {
        // A looping clip takes the pose of the clock's last loop step, so every
        // looping thing on the screen changes in the same frames; a clip that
        // plays once (a jump, a fall) keeps every frame's pose.
        // (Counted from the clock, not from stateTime's sum of frames, so that
        // between two steps the pose stays exactly as it is.)
        float at = m_a.stateTime;
        if (s && s->loop && m_a.stateBegan >= 0)
            at = static_cast<float>(std::max(0.0, loopStep(m_now) - m_a.stateBegan));
        float time = s ? clipTime(*s, at) : 0;
        float w = m_a.crossFade > 0 ? std::min(1.0f, m_a.fadeTime / m_a.crossFade) : 1;
        for (auto& c : m_a.channels) {
            SceneObject* target = resolve(c);
            if (!target) continue;
            const Animator::Track* track = trackFor(s, c);
            if (c.property == Property::Image) {
                const std::string& image = track ? sampleImage(track->images, time) : c.restImage;
                if (target->sprite)
                    target->sprite->image = image;
                else
                    warnOnce("'" + c.target + "' has no sprite for its image track");
                continue;
            }
            if (c.property == Property::Alpha && !target->sprite) {
                warnOnce("'" + c.target + "' has no sprite for its alpha track");
                continue;
            }
            float goal = track ? sample(track->keys, time) : c.rest;
            float from = c.from;
            if (isAngle(c.property)) from = goal + signedAngle(from - goal);
            write(*target, c.property, w < 1 ? lerp(from, goal, w) : goal);
        }
    }

    // Events whose time the clip passed in [before, after): once per pass of a
    // looping clip, once in all for a clip that plays once.
    std::vector<std::string> passedEvents(const Animator::State& s, float before, float after) {
        std::vector<std::string> due;
        if (s.events.empty() || after <= before) return due;
        if (!s.loop || s.length <= 0) {
            for (const auto& e : s.events)
                if (e.time >= before && e.time < after) due.push_back(e.method);
            return due;
        }
        // Whole passes counted in integers: with a tiny clip and a long run a float
        // pass number stops changing when incremented.
        const double length = s.length;
        const double last = std::floor(double(after) / length);
        const double passes =
            std::min(last - std::floor(double(before) / length), double(kMaxPasses));
        if (!(passes >= 0)) return due; // a time gone to NaN
        for (int k = 0; k <= int(passes); ++k) {
            const double pass = last - passes + k;
            for (const auto& e : s.events) {
                double at = pass * length + e.time;
                if (at >= before && at < after) due.push_back(e.method);
            }
        }
        return due;
    }

    SceneObject* resolve(const Animator::Channel& c) {
        SceneObject* target = childAtPath(m_o, c.target);
        if (!target) warnOnce("no child '" + c.target + "'");
        return target;
    }

    void warnOnce(const std::string& what) {
        // One line per animator and problem: a broken track must not flood the log.
        auto& said = m_a.warned;
        if (std::find(said.begin(), said.end(), what) != said.end()) return;
        said.push_back(what);
        log::warn("animator of '" + m_o.path() + "': " + what);
    }

    SceneObject& m_o;
    Animator& m_a;
    double m_now;
};

} // namespace

// --- The engine's calls ---
void advanceAnimators(Scene& scene, float dt) {
    if (!(dt >= 0)) return;
    const double now = scene.clock().now();
    // Events run scripts, which may create, destroy or re-parent objects: walk a
    // list of ids taken before any of them runs.
    std::vector<std::uint64_t> animated;
    scene.forEach(
        [&](SceneObject& o) {
            if (o.animator) animated.push_back(o.id());
        },
        true);
    for (std::uint64_t id : animated) {
        SceneObject* o = scene.byId(id);
        if (!o || !o->animator || !o->animator->enabled || !o->activeInHierarchy()) continue;
        std::vector<std::string> due = Runner(*o, *o->animator, now).advance(dt);
        // Sent after the values are written, so a handler sees the pose of this frame.
        for (const std::string& method : due)
            o->send(method);
    }
}

void setAnimatorBool(SceneObject& o, std::string_view parameter, bool value) {
    Animator& a = o.need(o.animator, "animator");
    auto it = a.parameters.find(std::string(parameter));
    if (it == a.parameters.end())
        throw MissingPartError(o.name(), "animator parameter '" + std::string(parameter) + "'");
    it->second = value;
}

bool animatorBool(const SceneObject& o, std::string_view parameter) {
    if (!o.animator) throw MissingPartError(o.name(), "animator");
    auto it = o.animator->parameters.find(std::string(parameter));
    if (it == o.animator->parameters.end())
        throw MissingPartError(o.name(), "animator parameter '" + std::string(parameter) + "'");
    return it->second;
}

SceneObject* childAtPath(SceneObject& o, std::string_view path) {
    SceneObject* at = &o;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        SceneObject* next = nullptr;
        for (std::size_t i = 0; i < at->childCount() && !next; ++i)
            if (at->child(i).name() == name) next = &at->child(i);
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

} // namespace pk
