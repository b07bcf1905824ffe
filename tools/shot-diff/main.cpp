// Compares two folders of screenshots, picture by picture (the same names in
// both): how far each pixel's colour lies apart, on a scale of 0 to 255. ./cross
// holds the 64-bit ARM build's e2e screenshots to the x86 build's with it.
//   shot-diff REFERENCE_DIR OTHER_DIR   prints one line a picture and a summary;
//   fails when a picture is missing, of another size, or differs beyond the tolerance.

#include "engine/render/PngFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Rasterising the same art on two machines may round a colour or an edge's
// coverage differently; a child sees nothing below these.
constexpr int kVisible = 24;              // a channel this far apart counts as a visible change
constexpr double kMostVisibleShare = 0.5; // percent of a picture's pixels
constexpr double kMostMean = 1.0;         // mean difference of every channel, of 255

struct Difference {
    double mean = 0;         // over every channel of every pixel
    double visibleShare = 0; // percent of pixels with a channel kVisible or more apart
    int largest = 0;         // the largest channel difference
};

Difference compare(SDL_Surface& a, SDL_Surface& b) {
    Difference d;
    long long sum = 0, visible = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* ra = static_cast<const unsigned char*>(a.pixels) + y * a.pitch;
        const auto* rb = static_cast<const unsigned char*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w; ++x) {
            int most = 0;
            for (int c = 0; c < 4; ++c) {
                int diff = std::abs(int(ra[4 * x + c]) - int(rb[4 * x + c]));
                sum += diff;
                most = std::max(most, diff);
            }
            if (most >= kVisible) ++visible;
            d.largest = std::max(d.largest, most);
        }
    }
    const double pixels = double(a.w) * a.h;
    d.mean = pixels > 0 ? double(sum) / (pixels * 4) : 0;
    d.visibleShare = pixels > 0 ? 100.0 * double(visible) / pixels : 0;
    return d;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: shot-diff REFERENCE_DIR OTHER_DIR\n");
        return 2;
    }
    const fs::path ref(argv[1]), other(argv[2]);
    std::vector<fs::path> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(ref, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (it->path().extension() == ".png") names.push_back(it->path().lexically_relative(ref));
    std::sort(names.begin(), names.end());
    if (names.empty()) {
        std::fprintf(stderr, "shot-diff: no screenshots in %s\n", argv[1]);
        return 1;
    }
    int failed = 0;
    Difference worst;
    for (const fs::path& n : names) {
        pk::SurfacePtr a = pk::readPng((ref / n).string());
        pk::SurfacePtr b = pk::readPng((other / n).string());
        if (!a || !b || a->w != b->w || a->h != b->h) {
            std::printf("%-60s %s\n", n.c_str(),
                        !a || !b ? "missing or unreadable" : "another size");
            ++failed;
            continue;
        }
        Difference d = compare(*a, *b);
        const bool ok = d.mean <= kMostMean && d.visibleShare <= kMostVisibleShare;
        failed += ok ? 0 : 1;
        std::printf("%-60s mean %.3f, %.3f%% of pixels visibly apart, largest %d%s\n", n.c_str(),
                    d.mean, d.visibleShare, d.largest, ok ? "" : "  TOO FAR");
        worst.mean = std::max(worst.mean, d.mean);
        worst.visibleShare = std::max(worst.visibleShare, d.visibleShare);
        worst.largest = std::max(worst.largest, d.largest);
    }
    std::printf("%zu screenshots: largest mean difference %.3f of 255 (at most %.1f), at most "
                "%.3f%% of a picture's pixels visibly apart (at most %.1f%%), largest channel "
                "difference %d; %d too far or missing\n",
                names.size(), worst.mean, kMostMean, worst.visibleShare, kMostVisibleShare,
                worst.largest, failed);
    return failed == 0 ? 0 : 1;
}
