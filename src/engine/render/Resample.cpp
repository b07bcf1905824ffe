/*
 * Turns pictures on the CPU in two stages. turnStep rounds a map to a coarse grid and rebuilds it
 * from the rounded numbers, so equal tags mean equal maps and a raster can be cached under the
 * tag. resample then takes such a map, sizes the result with resampleBox, and walks the target
 * pixels, pulling each colour back through the inverse map. The box's left and top aren't returned
 * with the surface, so a caller placing it needs resampleBox for the same map and size.
 */
#include "engine/render/Resample.h"

#include "engine/render/Pixels.h"

#include <algorithm>
#include <cmath>

namespace pk {

namespace {
constexpr float kAngleSteps = 720;  // per turn
constexpr float kLengthSteps = 128; // per octave
constexpr float kTau = 6.28318530718f;
} // namespace

TurnStep turnStep(const Map2D& m) {
    float angle = std::atan2(m.b, m.a);
    // Measured from the first axis, so a mirrored map keeps its flip: its second axis comes out
    // near -90 degrees, step 540.
    float between = std::atan2(m.d, m.c) - angle;
    float l0 = std::hypot(m.a, m.b), l1 = std::hypot(m.c, m.d);
    auto angleStep = [](float radians) {
        long n = std::lround(radians / kTau * kAngleSteps);
        long k = static_cast<long>(kAngleSteps);
        // C++ remainders keep the sign, so a second wrap brings -180 (a quarter turn back) to 540
        // and every angle has one tag.
        return ((n % k) + k) % k;
    };
    auto lengthStep = [](float length) {
        // The floor keeps log2 finite for an axis of length 0. Length 0.5 gives step -128, and
        // exp2(-128 / 128) restores 0.5.
        return std::lround(std::log2(std::max(length, 1e-6f)) * kLengthSteps);
    };
    long qa = angleStep(angle), qb = angleStep(between), q0 = lengthStep(l0), q1 = lengthStep(l1);
    float ra = static_cast<float>(qa) / kAngleSteps * kTau;
    float rb = ra + static_cast<float>(qb) / kAngleSteps * kTau;
    float s0 = std::exp2(static_cast<float>(q0) / kLengthSteps);
    float s1 = std::exp2(static_cast<float>(q1) / kLengthSteps);
    TurnStep t;
    t.linear = {s0 * std::cos(ra), s0 * std::sin(ra), s1 * std::cos(rb), s1 * std::sin(rb), 0, 0};
    t.tag = "|r" + std::to_string(qa) + "," + std::to_string(qb) + "," + std::to_string(q0) + "," +
            std::to_string(q1);
    return t;
}

ResampleBox resampleBox(const Map2D& linear, int width, int height) {
    Map2D m = linear;
    m.tx = m.ty = 0;
    auto w = static_cast<float>(width), h = static_cast<float>(height);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 c : {Vec2{0, 0}, Vec2{w, 0}, Vec2{w, h}, Vec2{0, h}}) {
        Vec2 p = m.apply(c);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    ResampleBox box;
    // A transform gone huge (a scale of -3.4e38) lands nowhere a picture could be
    // drawn: an empty box, so nothing is allocated and no integer overflows.
    for (float v : {minX, minY, maxX, maxY})
        if (!(std::abs(v) <= kMaxResampleCoordinate)) return box;
    // Rounded outwards so partly covered pixels are kept: -3.2 to 4.1 gives left -4 and width 9.
    box.left = static_cast<int>(std::floor(minX));
    box.top = static_cast<int>(std::floor(minY));
    box.width = std::max(1, static_cast<int>(std::ceil(maxX)) - box.left);
    box.height = std::max(1, static_cast<int>(std::ceil(maxY)) - box.top);
    return box;
}

SurfacePtr resample(const SDL_Surface* src, const Map2D& linear) {
    Map2D m = linear;
    m.tx = m.ty = 0;
    Map2D back;
    // Sampling runs backwards from target to source, so a map without an inverse can't be drawn.
    if (!m.inverse(back)) return nullptr;
    ResampleBox box = resampleBox(m, src->w, src->h);
    if (box.width <= 0 || box.height <= 0 || box.width > kMaxResampleSide ||
        box.height > kMaxResampleSide)
        return nullptr;
    SurfacePtr out = makeSurface(box.width, box.height);
    if (!out) return out;
    const int sw = src->w, sh = src->h;
    // One texel, premultiplied; outside the raster everything is clear.
    auto texel = [&](int x, int y, float rgba[4]) {
        if (x < 0 || y < 0 || x >= sw || y >= sh) {
            rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
            return;
        }
        Uint32 p = row(src, y)[x];
        float a = static_cast<float>(p >> 24) / 255.0f;
        rgba[0] = static_cast<float>((p >> 16) & 0xff) * a;
        rgba[1] = static_cast<float>((p >> 8) & 0xff) * a;
        rgba[2] = static_cast<float>(p & 0xff) * a;
        rgba[3] = a;
    };
    for (int j = 0; j < box.height; ++j) {
        Uint32* dst = row(out.get(), j);
        // Source position of this row's first pixel centre; step along the row.
        Vec2 start = back.apply(
            {static_cast<float>(box.left) + 0.5f, static_cast<float>(box.top + j) + 0.5f});
        Vec2 step = back.applyVector({1, 0});
        for (int i = 0; i < box.width; ++i) {
            // Taking off the half makes whole numbers fall on texel centres: under the identity,
            // pixel 0 reads exactly texel 0.
            float sx = start.x + step.x * static_cast<float>(i) - 0.5f;
            float sy = start.y + step.y * static_cast<float>(i) - 0.5f;
            if (sx < -1 || sy < -1 || sx > static_cast<float>(sw) || sy > static_cast<float>(sh))
                continue;
            // Floor, not truncation: -0.25 must give texel -1 with fraction 0.75, which fades the
            // border into the clear outside.
            int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
            float t00[4], t10[4], t01[4], t11[4];
            texel(x0, y0, t00);
            texel(x0 + 1, y0, t10);
            texel(x0, y0 + 1, t01);
            texel(x0 + 1, y0 + 1, t11);
            float c[4];
            for (int k = 0; k < 4; ++k) {
                float top = t00[k] + (t10[k] - t00[k]) * fx;
                float bottom = t01[k] + (t11[k] - t01[k]) * fx;
                c[k] = top + (bottom - top) * fy;
            }
            // Alpha this low would round to 0 at most, and skipping it also keeps the division
            // below away from zero.
            if (c[3] <= 0.5f / 255) continue;
            auto channel = [&](float v) {
                // Undoes the premultiplying: half white, half clear gives 127.5 / 0.5 = 255, still
                // white, at alpha 128.
                return static_cast<Uint8>(std::clamp(std::lround(v / c[3]), 0L, 255L));
            };
            dst[i] = argb(static_cast<Uint8>(std::lround(c[3] * 255)), channel(c[0]), channel(c[1]),
                          channel(c[2]));
        }
    }
    return out;
}

} // namespace pk
