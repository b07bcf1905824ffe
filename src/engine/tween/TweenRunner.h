#pragma once
// Runs the tweens of one scene: at most one per object and kind. A new request
// of the same kind replaces the running one (which stops where it is), except
// an identical request, which is dropped. Kinds run side by side.
// Tweens advance by game time; completion calls happen inside advance().

#include "engine/scene/SceneRunner.h"
#include "engine/tween/TweenRequest.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace pk {

class SceneObject;

enum class TweenKind { Move, Scale, Rotate, ShakePosition, ShakeScale, Path };

class TweenRunner : public SceneRunner {
public:
    TweenRunner();
    ~TweenRunner() override;

    /// Issues a request; the motion runs over the following frames (from the next
    /// advance()). A path move starts on the path's first point; a punch ends where it began.
    void request(SceneObject& target, TweenKind kind, TweenRequest request);
    /// Advances every tween by `dt` seconds of game time.
    void advance(float dt) override;
    /// The same on a clock now at `now`: a looping tween takes the pose of the
    /// clock's last loop step (engine/time/LoopSteps.h), as looping clips do.
    void advance(float dt, double now) override;
    void pause(const SceneObject& target); ///< every tween of the object, not its children
    void resume(const SceneObject& target);
    void stop(const SceneObject& target); ///< stays where it is; no completion call
    /// Drops the object's tweens without touching it (the object is going away).
    void forget(const SceneObject& target) override;
    void clear() override;
    /// True while a tween of that kind is waiting out its delay, moving or paused.
    bool running(const SceneObject& target, TweenKind kind) const;
    bool anyRunning(const SceneObject& target) const;
    std::size_t count() const;

    struct Tween;

private:
    void begin(Tween& t);
    void step(Tween& t, float dt);
    void finish(Tween& t);
    void place(Tween& t, float fraction);
    static Vec3 pathPoint(const Tween& t, float eased);
    template <class F> void forEachOf(const SceneObject& target, F&& fn);

    std::map<std::pair<std::uint64_t, TweenKind>, std::unique_ptr<Tween>> m_tweens;
    /// Tweens replaced during advance(), kept alive until it ends (one of them
    /// may be the tween whose completion call made the replacing request).
    std::vector<std::unique_ptr<Tween>> m_retired;
    bool m_advancing = false;
    float m_loopLag = 0; ///< how far this frame's clock is past its last loop step
};

} // namespace pk
