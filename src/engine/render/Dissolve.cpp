#include "engine/render/Dissolve.h"

#include "engine/render/Pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pk {
namespace {

constexpr float kRim = 0.1f; // share of the noise range that glows before it goes

float lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0x1000000);
}

float valueNoise(float x, float y, std::uint32_t seed) {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    float c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

Uint8 mix(Uint8 from, float to, float t) {
    return static_cast<Uint8>(std::lround(std::clamp(from + (to - from) * t, 0.0f, 255.0f)));
}

} // namespace

int dissolveStep(float amount) {
    if (!(amount > 0)) return 0;
    if (amount >= 1) return kDissolveSteps;
    int step = static_cast<int>(std::lround(amount * kDissolveSteps));
    return std::clamp(step, 1, kDissolveSteps - 1);
}

void dissolve(SDL_Surface* s, int step) {
    if (step <= 0) return;
    const int w = s->w, h = s->h;
    if (step >= kDissolveSteps) {
        for (int y = 0; y < h; ++y)
            std::fill(row(s, y), row(s, y) + w, 0u);
        return;
    }
    // Blobs about a ninth of the picture across, with finer detail on top.
    const float cell = static_cast<float>(std::max(w, h)) / 9.0f;
    std::vector<float> noise(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    constexpr int kBins = 1024;
    std::array<int, kBins + 1> histogram{};
    int visible = 0;
    for (int y = 0; y < h; ++y) {
        const Uint32* p = row(s, y);
        for (int x = 0; x < w; ++x) {
            float fx = static_cast<float>(x) / cell, fy = static_cast<float>(y) / cell;
            float n = valueNoise(fx, fy, 1) + 0.7f * valueNoise(fx * 2.7f, fy * 2.7f, 2) +
                      0.4f * valueNoise(fx * 7.3f, fy * 7.3f, 3);
            n /= 2.1f;
            noise[static_cast<std::size_t>(y) * w + x] = n;
            if (alphaOf(p[x]) > 0) {
                ++histogram[static_cast<std::size_t>(std::clamp(n, 0.0f, 1.0f) * kBins)];
                ++visible;
            }
        }
    }
    // Even the noise out (its rank among the visible pixels), so the amount is
    // the share of the picture gone rather than a threshold on a bell curve.
    std::array<float, kBins + 2> below{};
    for (int i = 0; i <= kBins; ++i)
        below[i + 1] = below[i] + static_cast<float>(histogram[i]);
    const float total = std::max(1, visible);

    const float amount = static_cast<float>(step) / kDissolveSteps;
    const float cut = amount * (1 + kRim);
    for (int y = 0; y < h; ++y) {
        Uint32* p = row(s, y);
        for (int x = 0; x < w; ++x) {
            Uint8 a = alphaOf(p[x]);
            if (a == 0) continue;
            float n = std::clamp(noise[static_cast<std::size_t>(y) * w + x], 0.0f, 1.0f) * kBins;
            int bin = static_cast<int>(n);
            float within = n - static_cast<float>(bin);
            float rank = (below[bin] + within * static_cast<float>(histogram[bin])) / total;
            if (rank < cut - kRim) {
                p[x] = 0;
                continue;
            }
            if (rank >= cut) continue;
            // The rim: yellow at the outside, deep orange nearest the hole, and
            // fading out right at the edge so it is soft, not a hard line.
            float t = (cut - rank) / kRim; // 0 .. 1 towards the hole
            float m = std::min(1.0f, 0.55f + t);
            Uint8 r = mix(static_cast<Uint8>(p[x] >> 16), 255, m);
            Uint8 g = mix(static_cast<Uint8>(p[x] >> 8), 216 - 94 * t, m);
            Uint8 b = mix(static_cast<Uint8>(p[x]), 74 - 48 * t, m);
            float fade = t > 0.7f ? 1 - (t - 0.7f) / 0.3f * 0.7f : 1;
            p[x] = argb(static_cast<Uint8>(std::lround(a * fade)), r, g, b);
        }
    }
}

} // namespace pk
