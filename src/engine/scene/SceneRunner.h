#pragma once
// Something that runs on a scene's game time and holds on to its objects (the
// tweens): the scene advances it every frame, lets it forget an object that is
// destroyed and clears it when the scene ends. Lets such runners live above the scene.

namespace pk {

class SceneObject;

class SceneRunner {
public:
    SceneRunner() = default;
    virtual ~SceneRunner() = default;
    SceneRunner(const SceneRunner&) = delete;
    SceneRunner& operator=(const SceneRunner&) = delete;

    virtual void advance(float dt) = 0;
    /// The same, the game clock now at `now` seconds (for what keeps to its steps).
    virtual void advance(float dt, double /*now*/) { advance(dt); }
    /// Drops what it holds of the object without touching it (the object is going away).
    virtual void forget(const SceneObject& target) = 0;
    virtual void clear() = 0;
};

} // namespace pk
