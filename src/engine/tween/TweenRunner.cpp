// Sections: Kinds and easing; Places and turns, local or in the world; Requests; Advancing a frame;
// Pause, resume, stop, forget; Queries

#include "engine/tween/TweenRunner.h"

#include "engine/base/Guard.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/LoopSteps.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"

#include <array>
#include <cmath>
#include <optional>

namespace pk {
namespace {

// --- Kinds and easing ---
constexpr std::array<TweenKind, 6> kKinds{TweenKind::Move,       TweenKind::Scale,
                                          TweenKind::Rotate,     TweenKind::ShakePosition,
                                          TweenKind::ShakeScale, TweenKind::Path};

// A number that can safely reach a transform: NaN or infinity from a broken
// caller counts as not given.
std::optional<float> finiteOr(std::optional<float> v) {
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}
float finiteOr(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

float& axis(Vec3& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Exactly `b` at the end of the way: start + (end - start) * 1 is not always end
// in floats, and a finished tween must sit on its target.
float lerp(float a, float b, float e) {
    return e == 1 ? b : a + (b - a) * e;
}
Vec3 lerp(Vec3 a, Vec3 b, float e) {
    return {lerp(a.x, b.x, e), lerp(a.y, b.y, e), lerp(a.z, b.z, e)};
}

bool isShake(TweenKind k) {
    return k == TweenKind::ShakePosition || k == TweenKind::ShakeScale;
}

} // namespace

struct TweenRunner::Tween {
    SceneObject* target = nullptr;
    TweenKind kind = TweenKind::Move;
    TweenRequest asked; ///< as requested, to recognise an identical request

    // What the request says, made safe.
    std::array<std::optional<float>, 3> given; ///< x, y, z: target or shake amplitude
    bool local = false;
    float time = 1;
    float speed = 0; ///< <= 0: not given
    float delay = 0;
    Ease ease = kDefaultEase;
    LoopType loop = LoopType::None;
    std::vector<Vec3> path;

    // Progress.
    bool started = false;
    double waited = 0;   ///< delay time spent so far
    double elapsed = 0;  ///< time into the motion (within one turn when looping)
    bool turned = false; ///< a looping motion has been round at least once
    double duration = 1;
    Vec3 from, to, amplitude;
    std::vector<float> along; ///< path length up to each point
    bool paused = false;
    bool dead = false;  ///< ended or replaced; swept after the advance
    bool fresh = false; ///< requested during this advance: starts in the next one
};

// --- Places and turns, local or in the world ---
TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

TweenRunner& Scene::tweens() {
    return runner<TweenRunner>();
}

namespace {

Vec3 readPosition(const SceneObject& o, bool local) {
    return local ? o.localPosition() : o.worldPosition();
}
void writePosition(SceneObject& o, bool local, Vec3 p) {
    if (local)
        o.setLocalPosition(p);
    else
        o.setWorldPosition(p);
}
Vec3 readEuler(const SceneObject& o, bool local) {
    return local ? o.localEuler() : o.worldRotation().toEuler();
}
void writeEuler(SceneObject& o, bool local, Vec3 degrees) {
    if (local)
        o.setLocalEuler(degrees);
    else
        o.setWorldRotation(Quat::fromEuler(degrees));
}

} // namespace

// --- Requests ---
void TweenRunner::request(SceneObject& target, TweenKind kind, TweenRequest asked) {
    auto key = std::make_pair(target.id(), kind);
    auto it = m_tweens.find(key);
    // The same request again (a script asking every frame) must not restart the motion.
    if (it != m_tweens.end() && !it->second->dead && sameRequest(it->second->asked, asked)) return;

    auto t = std::make_unique<Tween>();
    t->target = &target;
    t->kind = kind;
    t->given = {finiteOr(asked.x), finiteOr(asked.y), finiteOr(asked.z)};
    t->local = asked.local;
    t->time = std::max(0.0f, finiteOr(asked.time, 1.0f));
    t->speed = finiteOr(asked.speed, 0.0f);
    t->delay = std::max(0.0f, finiteOr(asked.delay, 0.0f));
    t->ease = asked.ease;
    t->loop = asked.loop;
    if (kind == TweenKind::Path) {
        // Fewer than two points is no motion at all: the request is ignored whole,
        // so it neither replaces a running path nor calls its completion.
        if (asked.path.size() < 2) return;
        for (Vec3 p : asked.path)
            if (!finite(p)) return;
        t->path = asked.path;
    }
    t->asked = std::move(asked);

    if (it == m_tweens.end()) {
        t->fresh = m_advancing;
        m_tweens.emplace(key, std::move(t));
        return;
    }
    // The running one stops where it is.
    if (m_advancing) {
        // advance() may be inside the old tween's completion call: keep it alive.
        it->second->dead = true;
        m_retired.push_back(std::move(it->second));
        t->fresh = true;
    }
    it->second = std::move(t);
}

// --- Advancing a frame ---
void TweenRunner::advance(float dt, double now) {
    if (m_advancing) return;
    m_loopLag = static_cast<float>(now - loopStep(now));
    advance(dt);
    m_loopLag = 0;
}

void TweenRunner::advance(float dt) {
    if (m_advancing) return; // a completion call cannot advance time again
    if (!(dt > 0)) dt = 0;
    m_advancing = true;
    struct Sweep {
        TweenRunner& r;
        ~Sweep() {
            r.m_advancing = false;
            std::erase_if(r.m_tweens, [](auto& kv) { return kv.second->dead; });
            for (auto& [key, t] : r.m_tweens)
                t->fresh = false;
            r.m_retired.clear();
        }
    } sweep{*this};
    // Requests made by completion calls only add to the map (never invalidating
    // this loop) or retire replaced tweens; nothing is erased until the sweep.
    for (auto& entry : m_tweens) {
        Tween* t = entry.second.get();
        if (t->dead || t->fresh || t->paused) continue;
        step(*t, dt);
    }
}

void TweenRunner::begin(Tween& t) {
    SceneObject& o = *t.target;
    t.started = true;
    switch (t.kind) {
    case TweenKind::Move:
    case TweenKind::ShakePosition:
        t.from = readPosition(o, t.local);
        break;
    case TweenKind::Scale:
    case TweenKind::ShakeScale:
        t.from = o.localScale();
        break;
    case TweenKind::Rotate:
        t.from = readEuler(o, t.local);
        break;
    case TweenKind::Path:
        t.from = t.path.front();
        break;
    }
    t.to = t.from;
    for (int i = 0; i < 3; ++i) {
        if (!t.given[i]) continue;
        if (isShake(t.kind)) {
            axis(t.amplitude, i) = std::fabs(*t.given[i]);
            continue;
        }
        float target = *t.given[i];
        if (t.kind == TweenKind::Rotate) {
            // One step of 360 only: 720 from 0 is one full turn, not none.
            float start = axis(t.from, i);
            if (target - start > 180)
                target -= 360;
            else if (target - start < -180)
                target += 360;
        }
        axis(t.to, i) = target;
    }

    float distance = 0;
    if (t.kind == TweenKind::Path) {
        t.along.assign(1, 0.0f);
        for (std::size_t i = 1; i < t.path.size(); ++i)
            t.along.push_back(t.along.back() + pk::distance(t.path[i - 1], t.path[i]));
        distance = t.along.back();
        t.to = t.path.back();
    } else {
        distance = pk::distance(t.from, t.to);
    }
    // Speed sets the duration of motions; a shake has no distance to cover.
    t.duration = t.time;
    if (t.speed > 0 && !isShake(t.kind)) t.duration = distance / t.speed;
}

void TweenRunner::step(Tween& t, float dt) {
    if (!t.started) {
        t.waited += dt;
        if (t.waited < t.delay) return;
        double leftover = t.waited - t.delay;
        begin(t);
        t.elapsed = leftover;
    } else {
        t.elapsed += dt;
    }

    if (t.loop == LoopType::None) {
        if (t.elapsed >= t.duration) {
            finish(t);
            return;
        }
        place(t, static_cast<float>(t.elapsed / t.duration));
        return;
    }
    if (t.duration <= 0) {
        // A zero-length loop would turn endlessly within one frame; it holds its end.
        place(t, 1);
        return;
    }
    // Posed at the clock's last loop step, so that every looping thing on the
    // screen changes in the same frames; the rhythm itself keeps every frame's time.
    // (Before its first turn is round, a step back stops at its start.)
    const double turn = t.loop == LoopType::Loop ? t.duration : 2 * t.duration;
    if (t.elapsed >= turn) t.turned = true;
    t.elapsed = std::fmod(t.elapsed, turn);
    double at = t.elapsed - m_loopLag;
    if (at < 0) at = t.turned ? at + turn : 0;
    if (t.loop == LoopType::Loop) {
        place(t, static_cast<float>(at / t.duration));
        return;
    }
    // Ping-pong: time runs over a there-and-back turn; the leftover past each end
    // carries into the next leg, so the rhythm never drifts.
    double f = at / t.duration;
    place(t, static_cast<float>(f <= 1 ? f : 2 - f));
}

void TweenRunner::finish(Tween& t) {
    place(t, 1);
    t.dead = true;
    if (!t.asked.onComplete) return;
    // May issue new tweens, even of this kind on this object: request() keeps
    // this one alive until the sweep.
    guarded("tween", "onComplete", t.asked.onComplete);
}

void TweenRunner::place(Tween& t, float f) {
    SceneObject& o = *t.target;
    if (isShake(t.kind)) {
        Vec3 v = t.from;
        if (f < 1) {
            float left = 1 - f;
            for (int i = 0; i < 3; ++i) {
                float a = axis(t.amplitude, i) * left;
                if (a > 0) axis(v, i) += Random::looks().range(-a, a);
            }
        }
        if (t.kind == TweenKind::ShakePosition)
            writePosition(o, t.local, v);
        else
            o.setLocalScale(v);
        return;
    }

    float e = ease(t.ease, f);
    // A punch ends at ease = 0: the object settles back where it began, not on "target".
    switch (t.kind) {
    case TweenKind::Move:
        writePosition(o, t.local, lerp(t.from, t.to, e));
        break;
    case TweenKind::Scale:
        o.setLocalScale(lerp(t.from, t.to, e));
        break;
    case TweenKind::Rotate:
        writeEuler(o, t.local, lerp(t.from, t.to, e));
        break;
    case TweenKind::Path:
        writePosition(o, t.local, pathPoint(t, e));
        break;
    default:
        break;
    }
}

Vec3 TweenRunner::pathPoint(const Tween& t, float e) {
    if (e == 1) return t.path.back();
    float total = t.along.back();
    float d = e * total;
    // Overshooting curves (back, elastic) run on along the first or last leg.
    std::size_t seg = 1;
    while (seg + 1 < t.path.size() && t.along[seg] < d)
        ++seg;
    float a = t.along[seg - 1], b = t.along[seg];
    Vec3 p0 = t.path[seg - 1], p1 = t.path[seg];
    if (b - a <= 0) return d < a ? p0 : p1;
    return p0 + (p1 - p0) * ((d - a) / (b - a));
}

// --- Pause, resume, stop, forget ---
template <class F> void TweenRunner::forEachOf(const SceneObject& target, F&& fn) {
    for (TweenKind k : kKinds) {
        auto it = m_tweens.find({target.id(), k});
        if (it != m_tweens.end() && !it->second->dead) fn(it);
    }
}

void TweenRunner::pause(const SceneObject& target) {
    forEachOf(target, [](auto it) { it->second->paused = true; });
}

void TweenRunner::resume(const SceneObject& target) {
    forEachOf(target, [](auto it) { it->second->paused = false; });
}

void TweenRunner::stop(const SceneObject& target) {
    forEachOf(target, [this](auto it) {
        if (m_advancing)
            it->second->dead = true; // swept at the end of the advance
        else
            m_tweens.erase(it);
    });
}

void TweenRunner::forget(const SceneObject& target) {
    stop(target);
    // Other objects' tweens may still mean to call it when they end.
    for (auto& [key, t] : m_tweens)
        if (t->asked.completionReceiver == target.id()) t->asked.onComplete = nullptr;
}

void TweenRunner::clear() {
    if (!m_advancing) {
        m_tweens.clear();
        return;
    }
    for (auto& [key, t] : m_tweens)
        t->dead = true;
}

// --- Queries ---
bool TweenRunner::running(const SceneObject& target, TweenKind kind) const {
    auto it = m_tweens.find({target.id(), kind});
    return it != m_tweens.end() && !it->second->dead;
}

bool TweenRunner::anyRunning(const SceneObject& target) const {
    for (TweenKind k : kKinds)
        if (running(target, k)) return true;
    return false;
}

std::size_t TweenRunner::count() const {
    std::size_t n = 0;
    for (auto& [key, t] : m_tweens)
        if (!t->dead) ++n;
    return n;
}

} // namespace pk
