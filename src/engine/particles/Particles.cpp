#include "engine/particles/Particles.h"

#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pk {
namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Size and colour of a particle at its age.
void dress(const ParticleEmitter& e, ParticleEmitter::Particle& p) {
    float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
    p.size = std::max(0.0f, lerp(e.sizeStart, e.sizeEnd, t));
    p.color = times(p.birthColor, lerp(Color{}, e.endColor, t));
}

void emit(const SceneObject& o, ParticleEmitter& e, int count, float spread) {
    count = std::min(count, e.maxParticles - int(e.particles.size()));
    if (count <= 0) return;
    Random& rnd = Random::looks();
    const Affine world = o.worldMatrix();
    const Vec3 origin = world.translation();
    for (int i = 0; i < count; ++i) {
        ParticleEmitter::Particle p;
        float angle = rnd.range(e.angleMin, e.angleMax) * std::numbers::pi_v<float> / 180;
        Vec3 dir{std::cos(angle), std::sin(angle), 0};
        // Directions turn and mirror with the emitter (a pouring jug, a flipped chef).
        Vec3 turned = world.applyVector(dir);
        turned.z = 0;
        float len = turned.length();
        if (len > 1e-4f) dir = turned * (1 / len);
        p.vel = dir * rnd.range(e.speedMin, e.speedMax);
        p.pos = origin;
        if (e.radius > 0) {
            float a = rnd.range(0.0f, 2 * std::numbers::pi_v<float>);
            float r = e.radius * std::sqrt(rnd.value());
            p.pos = p.pos + Vec3{std::cos(a) * r, std::sin(a) * r, 0};
        }
        p.life = std::max(0.0f, rnd.range(e.lifeMin, e.lifeMax));
        p.birthColor = e.startColor;
        // Particles owed by the rate were due somewhere within the step, not all at
        // its end: spread them over it so a stream does not come out in clumps.
        if (spread > 0) {
            p.age = rnd.range(0.0f, spread);
            p.vel.y -= e.gravity * p.age;
            p.pos = p.pos + p.vel * p.age;
        }
        dress(e, p);
        e.particles.push_back(p);
    }
}

// Emission over `dt` seconds: the burst at the start of each cycle, the rate
// in between, nothing after the end of a cycle that does not loop.
void emitOver(const SceneObject& o, ParticleEmitter& e, float dt) {
    // A cycle takes at least a moment, so its burst (due at clock 0) comes once.
    const float duration = std::max(e.duration, e.loop ? 0.01f : 1e-4f);
    float left = dt;
    // Bounded: a short looping cycle may pass several times in a long frame.
    for (int pass = 0; pass < 64 && left > 0; ++pass) {
        if (e.playClock == 0) emit(o, e, e.burst, 0);
        float window = duration - e.playClock;
        if (window <= 0) return; // a finished cycle
        float step = std::min(left, window);
        e.emitClock += step * std::max(0.0f, e.rate);
        // Never more than the emitter may hold: a huge rate must not overflow the count.
        const float cap = float(std::max(0, e.maxParticles));
        int owed = e.emitClock < cap ? int(e.emitClock) : int(cap);
        e.emitClock = e.emitClock < cap ? e.emitClock - float(owed) : 0;
        emit(o, e, owed, step);
        e.playClock += step;
        left -= step;
        if (e.playClock >= duration && e.loop) e.playClock = 0;
    }
}

void step(const SceneObject& o, ParticleEmitter& e, float dt) {
    std::erase_if(e.particles, [&](ParticleEmitter::Particle& p) {
        p.age += dt;
        if (p.age >= p.life) return true;
        p.vel.y -= e.gravity * dt;
        p.pos = p.pos + p.vel * dt;
        dress(e, p);
        return false;
    });
    if (!e.playing) return;
    emitOver(o, e, dt);
    bool cycleOver = !e.loop && e.playClock >= e.duration;
    if (cycleOver && e.particles.empty()) e.playing = false;
}

template <class F> int driveTree(SceneObject& o, F&& fn) {
    int driven = 0;
    if (o.particles) {
        fn(*o.particles);
        ++driven;
    }
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (o.child(i).activeSelf()) driven += driveTree(o.child(i), fn);
    return driven;
}

} // namespace

void advanceParticles(Scene& scene, float dt) {
    if (!(dt > 0)) return; // time stands still (scale 0, background): so do particles
    scene.forEach(
        [&](SceneObject& o) {
            if (!o.particles) return;
            ParticleEmitter& e = *o.particles;
            if (!e.awake) {
                e.awake = true;
                if (e.playOnAwake) playEmitter(e);
            }
            if (!e.paused) step(o, e, dt);
        },
        true);
}

void playEmitter(ParticleEmitter& e) {
    if (e.paused) {
        e.paused = false;
        if (e.playing) return;
    }
    bool emitting = e.playing && (e.loop || e.playClock < e.duration);
    if (emitting) return;
    e.playing = true;
    e.playClock = 0;
    e.emitClock = 0;
}

void stopEmitter(ParticleEmitter& e) {
    e.playing = false;
    e.paused = false;
    e.emitClock = 0;
}

void pauseEmitter(ParticleEmitter& e) {
    e.paused = true;
}

bool emitterPlaying(const ParticleEmitter& e) {
    return e.playing && !e.paused;
}

void setStartColor(ParticleEmitter& e, Color c) {
    e.startColor = c;
}

int playTree(SceneObject& o) {
    return driveTree(o, playEmitter);
}

int stopTree(SceneObject& o) {
    return driveTree(o, stopEmitter);
}

int pauseTree(SceneObject& o) {
    return driveTree(o, pauseEmitter);
}

} // namespace pk
