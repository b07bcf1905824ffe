/*
 * Copies one row or column of the picture and averages it along its length with a sliding window.
 * The line is first gathered into an array, so rows and columns share the same blur loop. A
 * running sum per channel replaces the re-adding of neighbours, so the cost does not grow with the
 * radius.
 */
#include "engine/render/EdgeLine.h"

#include "engine/render/Pixels.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pk {

SurfacePtr edgeLine(const SDL_Surface* picture, Edge edge, int inset, int radius) {
    const bool across = edge == Edge::Top || edge == Edge::Bottom;
    const int length = across ? picture->w : picture->h;
    const int depth = across ? picture->h : picture->w;
    const int at = std::clamp(edge == Edge::Top || edge == Edge::Left ? inset : depth - 1 - inset,
                              0, depth - 1);
    std::vector<Uint32> line(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        line[static_cast<std::size_t>(i)] = across ? row(picture, at)[i] : row(picture, i)[at];

    SurfacePtr out = makeSurface(across ? length : 1, across ? 1 : length);
    if (!out) return nullptr;
    // A sliding window over the line, per channel; the ends repeat outwards.
    std::array<long long, 4> sum{};
    auto pixel = [&](int i) {
        return line[static_cast<std::size_t>(std::clamp(i, 0, length - 1))];
    };
    auto addPixel = [&](Uint32 p, int sign) {
        for (int c = 0; c < 4; ++c)
            sum[static_cast<std::size_t>(c)] +=
                sign * static_cast<long long>((p >> (8 * c)) & 0xff);
    };
    // With radius 2 the first window takes pixel 0 three times, then pixels 1 and 2.
    for (int i = -radius; i <= radius; ++i)
        addPixel(pixel(i), 1);
    const long long n = 2LL * radius + 1;
    for (int i = 0; i < length; ++i) {
        Uint32 mean = 0;
        for (int c = 0; c < 4; ++c)
            mean |= static_cast<Uint32>(sum[static_cast<std::size_t>(c)] / n) << (8 * c);
        Uint32* target = across ? &row(out.get(), 0)[i] : &row(out.get(), i)[0];
        *target = mean;
        // Written pixel i done, the window moves to centre i + 1. Both indexes clamp as in the
        // first fill, so what leaves the sum is exactly what once entered it.
        addPixel(pixel(i + radius + 1), 1);
        addPixel(pixel(i - radius), -1);
    }
    return out;
}

} // namespace pk
