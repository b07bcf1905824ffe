/*
 * Runs particle emitters through short scripted stretches of time and checks how many particles
 * exist, how they move and how they look. The fixture hands out emitters that emit nothing, and a
 * test switches on only the fields it is about. Starting an emitter creates no particles by
 * itself: they appear in the next step whose length is above zero, so a test starts an emitter
 * first, then advances the scene, then counts. Time is moved by hand, except in the play-on-awake
 * test, which goes through the engine's own frames.
 */
#include "../Fixture.h"

#include "engine/particles/Particles.h"
#include "engine/platform/Random.h"

#include <cmath>

namespace pk {
namespace {

using test::EngineFixture;

constexpr float kFrame = 1.0f / 60;

class Particles : public EngineFixture {
protected:
    // The generator is shared by the whole run, so it is seeded again for each test; otherwise the
    // draws would depend on which tests ran before.
    Particles() { Random::shared().seed(7); }
    /// An emitter that emits nothing by itself: each test sets what it needs.
    SceneObject& emitter(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& o = scene().create(name, parent);
        ParticleEmitter e;
        e.rate = 0;
        e.burst = 0;
        // Ten seconds outlasts the longest run here, which is three, so no particle dies of age
        // and counts stay exact unless a test shortens the life.
        e.lifeMin = e.lifeMax = 10;
        e.speedMin = e.speedMax = 1;
        // The object gets a copy, so tests must change the emitter through the object's own field.
        o.particles = e;
        return o;
    }
    // Rounds to whole frames: 0.5 seconds becomes 30 steps. Truncating could drop a step when the
    // division lands just below a whole number.
    void advance(float seconds) {
        for (int i = 0; i < int(std::lround(seconds / kFrame)); ++i)
            advanceParticles(scene(), kFrame);
    }
};

TEST_F(Particles, BurstComesAllAtOnceAtThePlay) {
    ParticleEmitter& e = *emitter("task_p").particles;
    e.burst = 12;
    playEmitter(e);
    EXPECT_TRUE(e.particles.empty()) << "emission happens in the frame step";
    advanceParticles(scene(), kFrame);
    EXPECT_EQ(e.particles.size(), 12u);
    // Thirty more steps must neither repeat the burst nor lose a particle.
    advance(0.5f);
    EXPECT_EQ(e.particles.size(), 12u);
}

TEST_F(Particles, RateEmitsOverTheCycleAndThenEnds) {
    ParticleEmitter& e = *emitter("smoke_p").particles;
    e.rate = 50;
    e.duration = 2;
    playEmitter(e);
    advance(1);
    // 50 a second for one second, give or take the particle that falls due right on a step
    // boundary. The full cycle of 2 seconds gives exactly 100.
    EXPECT_NEAR(double(e.particles.size()), 50, 1);
    advance(2);
    EXPECT_EQ(e.particles.size(), 100u) << "nothing after the end of a cycle that does not loop";
    EXPECT_TRUE(emitterPlaying(e)) << "its particles still live";
}

TEST_F(Particles, LoopingCycleBurstsAgainEachTime) {
    ParticleEmitter& e = *emitter("stars").particles;
    e.burst = 5;
    e.duration = 0.5f;
    e.loop = true;
    playEmitter(e);
    // 72 steps hold three bursts of 5, and all 15 particles are still alive.
    advance(1.2f); // cycles start at 0, 0.5 and 1.0
    EXPECT_EQ(e.particles.size(), 15u);
}

TEST_F(Particles, StopLetsLiveParticlesFinishTheirLife) {
    ParticleEmitter& e = *emitter("water_p").particles;
    e.rate = 30;
    e.loop = true;
    e.lifeMin = e.lifeMax = 0.5f;
    playEmitter(e);
    // 24 steps at 30 a second give about 12 particles, all younger than their half second of life,
    // so none has died before the stop.
    advance(0.4f);
    std::size_t alive = e.particles.size();
    ASSERT_GT(alive, 5u);
    stopEmitter(e);
    // Unlike a cycle that ran out, a stopped emitter no longer counts as playing even while its
    // particles live.
    EXPECT_FALSE(emitterPlaying(e));
    advanceParticles(scene(), kFrame);
    EXPECT_FALSE(e.particles.empty()) << "stopping is not clearing";
    EXPECT_LE(e.particles.size(), alive);
    // With the single step above this makes 31 steps, longer than the life of even the youngest
    // particle.
    advance(0.5f);
    EXPECT_TRUE(e.particles.empty());
}

TEST_F(Particles, PauseFreezesTheEmitterAndEveryParticle) {
    ParticleEmitter& e = *emitter("oil_p").particles;
    e.rate = 30;
    e.loop = true;
    playEmitter(e);
    advance(0.3f);
    // A copy, not a reference, so it still holds the old positions and ages for the comparison
    // below.
    auto before = e.particles;
    pauseEmitter(e);
    EXPECT_FALSE(emitterPlaying(e));
    advance(1);
    ASSERT_EQ(e.particles.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(e.particles[i].pos, before[i].pos);
        EXPECT_EQ(e.particles[i].age, before[i].age);
    }
    playEmitter(e); // goes on where it froze
    EXPECT_TRUE(emitterPlaying(e));
    // Six steps at 30 a second add about three particles.
    advance(0.1f);
    EXPECT_GT(e.particles.size(), before.size());
}

TEST_F(Particles, TreeDrivesTheChildrenButNotTheSwitchedOffOnes) {
    SceneObject& root = emitter("salt_p");
    SceneObject& child = emitter("salt_p1", &root);
    SceneObject& grandchild = emitter("salt_p2", &child);
    SceneObject& off = emitter("salt_p3", &root);
    off.setActive(false);
    // The result counts the emitters reached: the root, the child and the grandchild, but not the
    // inactive one.
    EXPECT_EQ(playTree(root), 3);
    EXPECT_TRUE(emitterPlaying(*grandchild.particles));
    EXPECT_FALSE(off.particles->playing);
    EXPECT_EQ(pauseTree(root), 3);
    EXPECT_TRUE(child.particles->paused);
    EXPECT_EQ(stopTree(root), 3);
    EXPECT_FALSE(root.particles->playing);
    // Stopping also clears the pause, so no stopped emitter stays marked as paused.
    EXPECT_FALSE(child.particles->paused);
}

TEST_F(Particles, ParticlesFallGrowAndFadeOverTheirLife) {
    SceneObject& o = emitter("ketchup_p");
    o.setLocalPosition({1, 2, 0});
    ParticleEmitter& e = *o.particles;
    e.burst = 1;
    e.speedMin = e.speedMax = 0;
    e.gravity = 2;
    e.lifeMin = e.lifeMax = 1;
    e.sizeStart = 0.1f;
    e.sizeEnd = 0.5f;
    e.startColor = {1, 0.5f, 0, 1};
    e.endColor = {1, 1, 1, 0};
    playEmitter(e);
    advanceParticles(scene(), kFrame); // born here, age 0
    const auto& p0 = e.particles.at(0);
    EXPECT_EQ(p0.pos, (Vec3{1, 2, 0}));
    advanceParticles(scene(), 0.5f);
    const auto& p = e.particles.at(0);
    // Velocity is updated first: 0 - 2 * 0.5 = -1. The new velocity then moves the particle: 2 +
    // (-1 * 0.5) = 1.5. Moving before updating would leave it at 2. Size is halfway from 0.1 to
    // 0.5.
    EXPECT_NEAR(p.vel.y, -1, 1e-5f);
    EXPECT_NEAR(p.pos.y, 2 - 0.5f, 1e-5f); // one step of semi-implicit Euler
    EXPECT_NEAR(p.size, 0.3f, 1e-5f);
    // A plain blend from start to end colour would give 0.75 here. The end colour acts as a factor
    // instead, so green stays 0.5 * 1 while alpha drops to half.
    EXPECT_NEAR(p.color.g, 0.5f, 1e-5f) << "the start colour stays, multiplied";
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
    setStartColor(e, {0, 0, 1, 1});
    EXPECT_NEAR(e.particles.at(0).color.g, 0.5f, 1e-5f) << "only new particles take it";
}

TEST_F(Particles, DirectionsTurnAndMirrorWithTheEmitter) {
    struct Case {
        const char* what;
        Vec3 euler;
        Vec3 velocity;
    };
    const Case cases[] = {
        {"as described", {0, 0, 0}, {1, 0, 0}},
        {"turned a quarter", {0, 0, 90}, {0, 1, 0}},
        {"mirrored", {0, 180, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Emitters from earlier passes stay in the scene and advance too, but each pass reads only
        // its own particle.
        SceneObject& o = emitter(c.what);
        o.setLocalEuler(c.euler);
        ParticleEmitter& e = *o.particles;
        e.burst = 1;
        e.angleMin = e.angleMax = 0; // to the right
        playEmitter(e);
        advanceParticles(scene(), kFrame);
        const Vec3 v = e.particles.at(0).vel;
        EXPECT_NEAR(v.x, c.velocity.x, 1e-4f) << c.what;
        EXPECT_NEAR(v.y, c.velocity.y, 1e-4f) << c.what;
    }
}

TEST_F(Particles, PlayOnAwakeStartsWithTheFirstFrame) {
    ParticleEmitter& e = *emitter("stove_p").particles;
    e.playOnAwake = true;
    e.burst = 3;
    frames(1);
    EXPECT_EQ(e.particles.size(), 3u);
    stopEmitter(e);
    frames(1);
    EXPECT_FALSE(e.playing) << "awakes once, not every frame";
}

TEST_F(Particles, NoMoreThanTheCapLiveAtOnce) {
    ParticleEmitter& e = *emitter("coins_p").particles;
    // The burst alone exceeds the cap and is cut to 40; the high rate then tries to add more on
    // every step.
    e.burst = 50;
    e.rate = 1000;
    e.maxParticles = 40;
    playEmitter(e);
    advance(0.5f);
    EXPECT_EQ(e.particles.size(), 40u);
}

TEST_F(Particles, CycleThatHasEndedStartsAgainOnPlay) {
    ParticleEmitter& e = *emitter("task_p").particles;
    e.burst = 4;
    e.duration = 0.2f;
    playEmitter(e);
    // Well past the 0.2 second cycle, so the next play starts a new one.
    advance(0.5f);
    ASSERT_EQ(e.particles.size(), 4u);
    playEmitter(e); // the old particles still live, the new burst comes anyway
    advanceParticles(scene(), kFrame);
    EXPECT_EQ(e.particles.size(), 8u);
    playEmitter(e); // still in its cycle: carries on
    advanceParticles(scene(), kFrame);
    EXPECT_EQ(e.particles.size(), 8u);
}

TEST_F(Particles, FrozenTimeFreezesParticles) {
    ParticleEmitter& e = *emitter("smoke_p").particles;
    e.burst = 2;
    playEmitter(e);
    // A zero step must not use up the burst either: it still comes with the first real step.
    advanceParticles(scene(), 0);
    EXPECT_TRUE(e.particles.empty());
    advanceParticles(scene(), kFrame);
    advanceParticles(scene(), 0);
    EXPECT_EQ(e.particles.size(), 2u) << "a zero step must not burst again";
}

} // namespace
} // namespace pk
