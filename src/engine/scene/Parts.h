#pragma once
// The parts a scene object may carry, as plain data. Scene files fill them in;
// scripts change them through the object; the renderer, mixer and hit tester
// read them. Behaviour that runs over time (tweens, particles, animators)
// lives in the engine's runners, not here.

#include "engine/base/Math.h"

#include <map>
#include <string>
#include <vector>

namespace pk {

class SceneObject;

/// Each channel 0..1; `a` 0 is invisible, 1 opaque. Scene files give "#rrggbb" or
/// "#rrggbbaa", or four numbers 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
};

/// A picture on a quad. `size` is in world units at scale 1 (from the SVG's own
/// size, 100 px = 1 unit, or given for a plain coloured rectangle); `pivot` is the
/// point of the picture (0..1 from the bottom left) that sits on the object.
struct Sprite {
    std::string image;      ///< path under data/art, empty = plain rectangle in `color`
    Vec2 size{1, 1};        ///< world units at scale 1, above 0; from the SVG when `image` is one
    Vec2 pivot{0.5f, 0.5f}; ///< 0..1 each, from the bottom left
    bool visible = true;
    int order = 0;                     ///< sorting order; higher draws in front
    Color color;                       ///< multiplies the picture (white keeps it as drawn)
    bool flipX = false, flipY = false; ///< mirrored left-right, upside down
    float dissolve = 0;                ///< 0 whole .. 1 gone
    bool jelly = false;                ///< wobble the picture without touching the transform
    bool mask = false;                 ///< cuts its shape out of the sprites drawn below it
};

/// The colour the 2D sprite toolkit multiplies into an object's sprite.
struct ToolkitSprite {
    Color color;
};

/// Text drawn in the world, following the camera.
struct TextMesh {
    std::string text;    ///< UTF-8, one line
    bool visible = true; ///< its mesh renderer
    float size = 0.5f;   ///< letter height in world units
    Color color{0.29f, 0.17f, 0.11f, 1};
    int order = 0;
    /// The text table's key the text comes from ("digit.*": whichever digit a
    /// script puts there); empty for a text that is not words (a count).
    std::string key{};
    float box = 0; ///< the widest it may be, in world units (0: not checked)
};

/// Text drawn in screen space above the world (an interface element).
struct UiText {
    std::string text; ///< UTF-8, one line
    bool visible = true;
    float size = 0.5f; ///< letter height in units of the 12.8 x 7.2 design area
    Color color{0.29f, 0.17f, 0.11f, 1};
    std::string key{}; ///< as for TextMesh
    float box = 0;     ///< as for TextMesh
};

/// A bar or picture revealed from one side by `amount` 0..1 (an interface element).
struct FillImage {
    std::string image; ///< path under data/art
    Vec2 size{1, 1};   ///< units of the design area, above 0
    float amount = 1;  ///< 0 nothing shown .. 1 whole
    bool visible = true;
    Color color;
    bool horizontal = true; ///< fills from the left; false: from the bottom
    /// Units of the picture's far end drawn at the end of the revealed part, so
    /// a rounded bar ends rounded at any amount; 0: the picture is cut straight.
    float end = 0;
};

/// A toolkit button: a press and release on the object call `method` on the
/// scripts of `target`, passing `argument` (may be null). Disabled: ignores presses.
struct Button {
    bool enabled = true;
    SceneObject* target = nullptr;   ///< the object whose scripts get the call; null: none
    std::string method;              ///< a registered method of one of target's scripts
    SceneObject* argument = nullptr; ///< handed to the method; may be null
};

/// Hit areas: where a touch finds the object, in its own units (scaled with it).
struct BoxHit {
    Vec3 center;        ///< from the object's origin
    Vec3 size{1, 1, 1}; ///< whole width, height, depth; each 0 or more
    bool enabled = true;
};
struct Box2DHit {
    Vec2 offset;     ///< of the box's centre from the object's origin
    Vec2 size{1, 1}; ///< whole width and height; each 0 or more
    bool enabled = true;
};
struct CapsuleHit {
    Vec3 center;         ///< from the object's origin
    float radius = 0.5f; ///< 0 or more
    float height = 2;    ///< end to end along `direction`, at least 2 x radius
    int direction = 1;   ///< 0 x, 1 y, 2 z
    bool enabled = true;
};
struct PolygonHit {
    Vec2 offset;              ///< added to every point
    std::vector<Vec2> points; ///< the outline in order, 3 or more
    bool enabled = true;
};

/// Added on request; nothing in the game configures or simulates it.
struct RigidBody2D {
    float gravityScale = 1; ///< a factor; kept for scripts that set it
    bool kinematic = false;
};

/// A sound object: its clip, how loud, whether it loops. The audio back end
/// keeps the playback state below in step with the mixer every frame, so
/// writing it (or calling Audio::play and friends) is how a sound is driven.
struct SoundSource {
    std::string clip; ///< sound name; the mixer finds the generated file
    float volume = 1; ///< 0 silent .. 1 as the clip was made
    bool loop = false;
    bool playOnAwake = false; ///< starts when the object is first active in a frame
    // Playback state, kept by the audio back end.
    bool playing = false;
    bool paused = false;
    float position = 0;   ///< seconds into the clip
    float stopAfter = -1; ///< seconds of audio time left before a scheduled stop
};

/// A particle effect described in scene data and simulated by advanceParticles.
/// Particles live in world space: they stay where they were emitted when the
/// emitter moves on (a salt shaker leaves a trail, not a cloud glued to it).
struct ParticleEmitter {
    // Description (scene data).
    std::string image;  ///< path under data/art; empty: soft white discs
    float rate = 10;    ///< particles per second while playing
    int burst = 0;      ///< particles emitted at once at the start of each cycle
    float duration = 1; ///< seconds of one cycle
    bool loop = false;
    float lifeMin = 1, lifeMax = 1;         ///< seconds each particle lives, drawn between
    float speedMin = 1, speedMax = 2;       ///< world units per second
    float angleMin = 0, angleMax = 360;     ///< degrees, 90 is up; turned with the emitter
    float gravity = 0;                      ///< world units per second², pulling down
    float radius = 0;                       ///< particles start anywhere in this disc
    float sizeStart = 0.2f, sizeEnd = 0.2f; ///< world units over a particle's life
    Color startColor;                       ///< colour of new particles
    Color endColor{1, 1, 1, 0};             ///< multiplies the start colour at the end of life
    int order = 0;                          ///< sorting order, as a sprite's
    int maxParticles = 1000;                ///< emission waits while this many are alive
    bool playOnAwake = false;
    // State.
    bool playing = false; ///< emitting, or a finished cycle whose particles still live
    bool paused = false;  ///< emitter and particles frozen
    bool awake = false;   ///< playOnAwake has been applied
    float emitClock = 0;  ///< fraction of the next particle owed by the rate
    float playClock = 0;  ///< seconds into the current cycle; 0 = the burst is due
    struct Particle {
        Vec3 pos; ///< world units
        Vec3 vel; ///< world units per second
        float age = 0, life = 1;
        float size = 0.2f; ///< world units, now
        Color color;       ///< to draw with, now
        Color birthColor;  ///< the start colour when it was emitted
    };
    std::vector<Particle> particles;
};

/// States of an animated character: keyframed clips blended by boolean parameters.
/// The animator runner picks the first transition whose condition holds and
/// cross-fades into its state. A property that any state animates belongs to
/// the animator: a state that does not animate it puts back the value it had
/// when the animator started, so don't animate what scripts move (usually
/// the root's position and turn); animate the parts under it.
struct Animator {
    /// What a track drives on its target object (local transform, sprite).
    enum class Property { X, Y, Z, RotationZ, RotationY, ScaleX, ScaleY, Alpha, Image };
    struct Key {
        float time = 0;  ///< seconds into the state
        float value = 0; ///< world units, degrees, scale factor or alpha 0..1
    };
    struct ImageKey {
        float time = 0;
        std::string image; ///< shown from `time` until the next key
    };
    struct Track {
        std::string target; ///< child path from the animated object ("head/mouth"); "" = itself
        Property property = Property::X;
        std::vector<Key> keys;        ///< by time, straight lines in between
        std::vector<ImageKey> images; ///< Image tracks only, by time
    };
    struct Event {
        float time = 0;     ///< seconds into the state
        std::string method; ///< called on the object's scripts
    };
    struct State {
        std::string name;
        float length = 1; ///< seconds
        bool loop = true;
        std::vector<Track> tracks;
        std::vector<Event> events; ///< called once each time the clip passes them
    };
    struct Transition {
        std::string from; ///< empty = any state
        std::string to;
        std::string parameter; ///< empty = no parameter condition
        bool value = true;
        bool atEnd = false; ///< also waits until the `from` clip has played to its end
    };
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::map<std::string, bool> parameters; ///< by name; transitions read them
    bool enabled = true;
    float crossFade = 0.15f; ///< seconds a state change blends the keyframed values
    std::string current;     ///< the state playing; scene files name the first
    float stateTime = 0;     ///< seconds since `current` was entered (keeps growing past the end)
    /// The game clock when `current` was entered, for a looping clip's poses
    /// on the clock's loop steps; negative: not known (the pose follows stateTime).
    double stateBegan = -1;

    // Runner state.
    struct Channel {
        std::string target;
        Property property = Property::X;
        float rest = 0, from = 0; ///< value at start-up, value when the last change began
        std::string restImage;
    };
    bool started = false;
    float fadeTime = 0;              ///< seconds since the last state change
    std::vector<Channel> channels;   ///< every property some state animates
    std::vector<std::string> warned; ///< problems already logged (once each)
};

struct Camera {
    float zoom = 1; ///< 2 shows half the width of the design area
};

} // namespace pk
