// The app's launcher icon, drawn from the game's own art: the splash's logo (a
// smiling pizza in a chef's hat) centred on a clear square, one PNG per screen
// density, as Android's mipmap folders want them.
//   android-icon SVG OUT_RES_DIR   writes OUT_RES_DIR/mipmap-<density>/ic_launcher.png

#include "engine/platform/DataFiles.h"
#include "engine/render/Pixels.h"
#include "engine/render/PngFile.h"

#include <SDL_image.h>

#include <filesystem>
#include <iostream>

namespace {

struct Density {
    const char* name;
    int pixels;
};
// 48 dp at each density.
constexpr Density kDensities[] = {
    {"mdpi", 48}, {"hdpi", 72}, {"xhdpi", 96}, {"xxhdpi", 144}, {"xxxhdpi", 192},
};

// The logo fits the square with a small margin, as launcher icons leave one.
pk::SurfacePtr iconOf(const std::string& svg, int side) {
    const int inner = side * 11 / 12;
    pk::RwPtr rw(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    pk::SurfacePtr logo(rw ? IMG_LoadSizedSVG_RW(rw.get(), inner, 0) : nullptr);
    if (logo && logo->h > inner) {
        rw.reset(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
        logo.reset(IMG_LoadSizedSVG_RW(rw.get(), inner * logo->w / logo->h, inner));
    }
    if (!logo) return nullptr;
    pk::SurfacePtr argb = pk::converted(logo.get());
    pk::SurfacePtr square = pk::makeSurface(side, side);
    if (!argb || !square) return nullptr;
    SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at{(side - argb->w) / 2, (side - argb->h) / 2, argb->w, argb->h};
    if (SDL_BlitSurface(argb.get(), nullptr, square.get(), &at) != 0) return nullptr;
    return square;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: android-icon SVG OUT_RES_DIR\n";
        return 2;
    }
    std::optional<std::string> svg = pk::readDataFile(argv[1]);
    if (!svg) {
        std::cerr << "android-icon: cannot read " << argv[1] << "\n";
        return 1;
    }
    for (const Density& d : kDensities) {
        const std::filesystem::path dir =
            std::filesystem::path(argv[2]) / ("mipmap-" + std::string(d.name));
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        pk::SurfacePtr icon = iconOf(*svg, d.pixels);
        const std::string file = (dir / "ic_launcher.png").string();
        if (!icon || !pk::writePng(*icon, file)) {
            std::cerr << "android-icon: cannot make " << file << ": " << SDL_GetError() << "\n";
            return 1;
        }
    }
    return 0;
}
