#include "engine/render/Jelly.h"

#include "engine/time/LoopSteps.h"

#include <cmath>
#include <numbers>

namespace pk {
namespace {
constexpr float kHertz = 3.0f;
constexpr float kSquash = 0.06f; // how far the height changes, as a share of it
constexpr float kLag = 1.1f;     // radians the top runs behind the bottom
} // namespace

void buildJelly(JellyMesh& mesh, Vec2 lo, Vec2 size, float anchorX, double seconds, float phase) {
    constexpr int n = JellyMesh::kSide;
    mesh.points.clear();
    mesh.uvs.clear();
    mesh.indices.clear();
    const double omega = 2 * std::numbers::pi * kHertz;
    seconds = loopStep(seconds);
    const float base = static_cast<float>(std::fmod(omega * seconds, 2 * std::numbers::pi)) + phase;
    for (int j = 0; j < n; ++j) {
        float v = static_cast<float>(j) / (n - 1); // 0 bottom .. 1 top
        float s = std::sin(base - kLag * v);
        // Keep the volume: shorter is wider, taller is thinner; the bottom
        // edge stays on whatever it stands on.
        float yScale = 1 - kSquash * s;
        float xScale = 1 + kSquash * s * (0.35f + 0.65f * v);
        float sway = 0.015f * size.y * std::sin(base * 0.5f) * v * v;
        for (int i = 0; i < n; ++i) {
            float u = static_cast<float>(i) / (n - 1);
            Vec2 p{lo.x + u * size.x, lo.y + v * size.y};
            mesh.points.push_back(
                {anchorX + (p.x - anchorX) * xScale + sway, lo.y + (p.y - lo.y) * yScale});
            mesh.uvs.push_back({u, 1 - v});
        }
    }
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            int a = j * n + i, b = a + 1, c = a + n, d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
        }
}

} // namespace pk
