#pragma once
// Particle emitters at run time: the simulation of every ParticleEmitter part
// (frame step 5) and the controls scripts use. The state lives in the part, so
// the drawing code reads `particles` and nothing else. Not a physics system:
// particles fly, fall, grow and fade, and touch nothing.

namespace pk {

class Scene;
class SceneObject;
struct ParticleEmitter;
struct Color;

/// Emits and moves the particles of every active emitter by `dt` game seconds.
void advanceParticles(Scene& scene, float dt);

/// Starts emitting (the burst comes in the next step); a paused emitter goes on
/// where it froze. An emitter still emitting carries on; one whose cycle is over
/// starts a new cycle, its old particles living on.
void playEmitter(ParticleEmitter& e);
/// Ends emitting; particles already alive finish their life.
void stopEmitter(ParticleEmitter& e);
/// Freezes the emitter and its particles until played again.
void pauseEmitter(ParticleEmitter& e);
/// Emitting, or its particles still live, and not paused.
bool emitterPlaying(const ParticleEmitter& e);
/// The colour of particles emitted from now on.
void setStartColor(ParticleEmitter& e, Color c);

/// The same for the object's emitter and those of its active descendants (an
/// effect made of several emitters); returns how many emitters it drove.
int playTree(SceneObject& o);
int stopTree(SceneObject& o);
int pauseTree(SceneObject& o);

} // namespace pk
