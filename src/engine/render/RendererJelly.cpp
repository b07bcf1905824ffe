// The Renderer's jelly on SDL's software renderer: the wobble only scales each
// row of the picture across and moves it up or down, so an upright jelly is
// drawn as thin strips, each an upright copy of a few of the picture's rows.
// SDL copies those as rectangles; its textured triangles cost several times
// as much, and the order bubble wobbles all the while a customer waits.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace pk {
namespace {

// Screen pixels a strip is about high: the steps of its edge stay far under a pixel.
constexpr float kStripPixels = 3;

} // namespace

bool Renderer::drawJellyInStrips(const Map2D& toScreen, const Art* art, SDL_Color color) {
    // Rows stay rows only on an upright picture, neither turned nor mirrored
    // (a mirrored copy would take its rows one off in SDL's rounding).
    if (!art || !art->texture || art->height < 1 || !(toScreen.a > 0) || !(toScreen.d < 0) ||
        std::fabs(toScreen.b) > 1e-4f * toScreen.a || std::fabs(toScreen.c) > 1e-4f * -toScreen.d)
        return false;
    constexpr int n = JellyMesh::kSide;
    const std::vector<Vec2>& p = m_jelly.points;
    if (p.size() != static_cast<std::size_t>(n) * n) return false;
    // The mesh's left and right edges and its height at v (0 bottom .. 1 top).
    struct Row {
        float left, right, y;
    };
    auto rowAt = [&](float v) {
        float f = std::clamp(v, 0.0f, 1.0f) * (n - 1);
        int j = std::min(static_cast<int>(f), n - 2);
        float t = f - static_cast<float>(j);
        const Vec2 &l0 = p[j * n], &l1 = p[(j + 1) * n];
        const Vec2 &r0 = p[j * n + n - 1], &r1 = p[(j + 1) * n + n - 1];
        return Row{l0.x + (l1.x - l0.x) * t, r0.x + (r1.x - r0.x) * t, l0.y + (l1.y - l0.y) * t};
    };
    const int rows = art->height;
    const float tall = -toScreen.d * (rowAt(1).y - rowAt(0).y);
    const int step = std::max(1, static_cast<int>(std::lround(kStripPixels * rows / tall)));
    const auto texRows = static_cast<float>(rows);
    constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    // Rows r0 .. r1 of the picture (0 at its top), on whole screen rows shared
    // with the next strip, so none is left out or drawn twice.
    auto screenY = [&](int r) {
        return std::round(toScreen.d * rowAt(1 - static_cast<float>(r) / texRows).y + toScreen.ty);
    };
    float top = screenY(0);
    for (int r0 = 0; r0 < rows; r0 += step) {
        const int r1 = std::min(rows, r0 + step);
        const float bottom = screenY(r1);
        if (bottom <= top) continue; // squeezed out of sight this frame
        const Row mid = rowAt(1 - (static_cast<float>(r0 + r1) / 2) / texRows);
        const float x0 = toScreen.a * mid.left + toScreen.tx,
                    x1 = toScreen.a * mid.right + toScreen.tx;
        // A quarter row in, so SDL's rounding down takes exactly rows r0 .. r1.
        const float v0 = (static_cast<float>(r0) + 0.25f) / texRows,
                    v1 = (static_cast<float>(r1) + 0.25f) / texRows;
        const SDL_Vertex strip[4] = {{{x0, top}, color, {0, v0}},
                                     {{x1, top}, color, {1, v0}},
                                     {{x1, bottom}, color, {1, v1}},
                                     {{x0, bottom}, color, {0, v1}}};
        geometry(art, color, strip, 4, kQuad, 6);
        top = bottom;
    }
    return true;
}

} // namespace pk
