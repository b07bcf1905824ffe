#include "effects/CameraMotion.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pk {
namespace {

constexpr float kZoomStep = 0.01f;     // zoom factor per step
constexpr double kStepsPerSecond = 60; // of game time
constexpr std::size_t kMaxSteps = 100000;
constexpr double kSnap = 1e-4; // a step this near a whole one is that step

SceneObject& sceneCamera(const Scene& scene) {
    SceneObject* camera = scene.camera();
    if (!camera) throw std::runtime_error(scene.name() + " has no camera");
    return *camera;
}

float& zoomOf(SceneObject& camera) {
    return camera.need(camera.camera, "camera").zoom;
}

// The zoom `done` steps in (0 is the first step's value), between whole steps
// on the line from one to the next, so a faster screen zooms smoothly.
float zoomAt(const std::vector<float>& values, double done) {
    const auto last = static_cast<double>(values.size() - 1);
    const double at = std::clamp(done, 0.0, last);
    const double whole = std::floor(at + kSnap);
    const auto i = static_cast<std::size_t>(whole);
    const double part = at - whole;
    if (i >= values.size() - 1 || part < kSnap) return values[std::min(i, values.size() - 1)];
    return values[i] + (values[i + 1] - values[i]) * static_cast<float>(part);
}

} // namespace

std::vector<float> CameraMotion::steps(float from, float to) {
    std::vector<float> values;
    if (!std::isfinite(from) || !std::isfinite(to)) return values;
    float z = from;
    // A step past the target is taken back; the way down never steps up again,
    // so a zoom-out never turns into a zoom-in.
    while (z < to && values.size() < kMaxSteps)
        values.push_back(z += kZoomStep);
    while (z > to && values.size() < kMaxSteps)
        values.push_back(z -= kZoomStep);
    return values;
}

Sequence CameraMotion::run(Scene& scene, float zoom, float x, float y,
                           std::function<void()> arrived) {
    const unsigned mine = ++m_run;
    // Replaces a travel still running (or waiting out its delay) from where the camera is.
    scene.tweens().request(
        sceneCamera(scene), TweenKind::Move,
        {.x = x, .y = y, .local = true, .time = zoom, .delay = zoom - 1.5f, .ease = Ease::Linear});

    const std::vector<float> values = steps(zoomOf(sceneCamera(scene)), zoom);
    const double start = scene.clock().now();
    // Step k lands k sixtieths of a second in, on the frame a 60 fps screen
    // shows it; the motion ends a step after the last, as it always has.
    for (;;) {
        if (mine != m_run) co_return; // a later motion has the camera now
        const double done = (scene.clock().now() - start) * kStepsPerSecond;
        if (done >= static_cast<double>(values.size()) - kSnap) break;
        zoomOf(sceneCamera(scene)) = zoomAt(values, done);
        co_await Wait{0};
    }
    if (!values.empty()) zoomOf(sceneCamera(scene)) = values.back();
    if (arrived) arrived();
}

} // namespace pk
