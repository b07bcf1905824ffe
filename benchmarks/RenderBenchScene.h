/*
 * Builds picture text, writes it to disk and fills a scene that points at the files. buildKitchen
 * passes the strings of kitchenSvg and foodSvg to BenchArt::write and puts the returned relative
 * paths into the sprites; a renderer then needs BenchArt::dir() as its data folder. The BenchArt
 * must outlive the drawing, since its destructor deletes the files. Sizes, places and colours come
 * from the loop index by remainders, not from random numbers, so each run gets the same scene.
 */
#pragma once
// The fixture of the drawing benchmarks: hand-made SVG pictures in the house
// style (rounded shapes, dark warm outline, one highlight, one shadow) written
// to a scratch folder, and a busy kitchen-like scene built from them.

#include "engine/scene/Scene.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace pk::bench {

inline constexpr const char* kPalette[] = {"#e8452c", "#ffc93c", "#e9a45b", "#5bb55b", "#3fa34d",
                                           "#c9a27e", "#3b3b3b", "#d9a6e0", "#c0392b", "#b7793f"};

/// One picture of about `px` SVG pixels, of one of six kinds, coloured by `n`.
inline std::string foodSvg(int n, int px) {
    // n must not be negative, or the index falls before the palette. The two colours always
    // differ: before the remainder their indices are 6n + 3 apart, which is odd and so never a
    // multiple of 10.
    const std::string fill = kPalette[n % 10], other = kPalette[(n * 7 + 3) % 10];
    // The height is 3/4, 4/4 or 5/4 of the width, rounded down. buildKitchen repeats this sum for
    // the sprite's size, so change both together.
    const int w = px, h = px * (3 + n % 3) / 4;
    const std::string head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                             std::to_string(w) + "\" height=\"" + std::to_string(h) +
                             "\" viewBox=\"0 0 100 " + std::to_string(100 * h / w) + "\">";
    // The viewBox is 100 units wide whatever px is, so the shapes below share one scale. For n = 2
    // and px = 134, h is 167 and vh is 124.
    const int vh = 100 * h / w;
    const std::string ink = "stroke=\"#4a2c1d\" stroke-width=\"5\" stroke-linejoin=\"round\"";
    std::string body;
    auto shine = [&](int cx, int cy, int rx, int ry) {
        return "<ellipse cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) +
               "\" rx=\"" + std::to_string(rx) + "\" ry=\"" + std::to_string(ry) +
               "\" fill=\"#ffffff\" opacity=\"0.35\"/>";
    };
    // Drawn before the shape in the cases that use it, so the shape covers part of it; shine comes
    // last, on top.
    auto shade = [&](int cx, int cy, int rx, int ry) {
        return "<ellipse cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) +
               "\" rx=\"" + std::to_string(rx) + "\" ry=\"" + std::to_string(ry) +
               "\" fill=\"#4a2c1d\" opacity=\"0.18\"/>";
    };
    switch (n % 6) {
    case 0: // a round fruit with a leaf
        body = shade(50, vh - 12, 40, 8) + "<circle cx=\"50\" cy=\"" + std::to_string(vh / 2 + 4) +
               "\" r=\"" + std::to_string(std::min(44, vh / 2 - 2)) + "\" fill=\"" + fill + "\" " +
               ink + "/>" +
               "<path d=\"M50 14 C60 2 76 4 80 12 C70 18 58 18 50 14 Z\" fill=\"#5bb55b\" " + ink +
               "/>" + shine(36, vh / 2 - 8, 10, 6);
        break;
    case 1: // a pizza with toppings
        body = "<circle cx=\"50\" cy=\"" + std::to_string(vh / 2) + "\" r=\"" +
               std::to_string(vh / 2 - 4) + "\" fill=\"#e9a45b\" " + ink + "/>" +
               "<circle cx=\"50\" cy=\"" + std::to_string(vh / 2) + "\" r=\"" +
               std::to_string(vh / 2 - 12) + "\" fill=\"#e8452c\"/>";
        for (int i = 0; i < 6; ++i) {
            // Six steps of 1.047 radians make a full turn, so the toppings sit evenly on a ring of
            // radius 22; adding n turns the ring from one pizza to the next.
            float a = static_cast<float>(i) * 1.047f + static_cast<float>(n);
            body += "<circle cx=\"" + std::to_string(50 + static_cast<int>(22 * std::cos(a))) +
                    "\" cy=\"" + std::to_string(vh / 2 + static_cast<int>(22 * std::sin(a))) +
                    "\" r=\"7\" fill=\"" + other + "\" " + ink + "/>";
        }
        body += shine(38, vh / 2 - 14, 12, 6);
        break;
    case 2: // a jar
        // The lid reaches down to y = 18 and the body starts at 14; the lid is drawn later and
        // hides the joint.
        body = shade(50, vh - 6, 36, 6) + "<rect x=\"18\" y=\"14\" width=\"64\" height=\"" +
               std::to_string(vh - 22) + "\" rx=\"14\" fill=\"" + fill + "\" " + ink + "/>" +
               "<rect x=\"26\" y=\"4\" width=\"48\" height=\"14\" rx=\"5\" fill=\"" + other +
               "\" " + ink + "/>" + shine(34, 34, 6, 14);
        break;
    case 3: // a mushroom
        body = "<path d=\"M34 " + std::to_string(vh / 2) + " L38 " + std::to_string(vh - 6) +
               " L62 " + std::to_string(vh - 6) + " L66 " + std::to_string(vh / 2) +
               " Z\" fill=\"#fdf3e1\" " + ink + "/>" + "<path d=\"M6 " + std::to_string(vh / 2) +
               " C6 6 94 6 94 " + std::to_string(vh / 2) + " Z\" fill=\"" + fill + "\" " + ink +
               "/>" + shine(32, vh / 4 + 4, 12, 5);
        break;
    case 4: // a bowl
        body = shade(50, vh - 6, 42, 6) + "<path d=\"M6 " + std::to_string(vh / 3) + " L94 " +
               std::to_string(vh / 3) + " C94 " + std::to_string(vh) + " 6 " + std::to_string(vh) +
               " 6 " + std::to_string(vh / 3) + " Z\" fill=\"" + fill + "\" " + ink + "/>" +
               "<ellipse cx=\"50\" cy=\"" + std::to_string(vh / 3) +
               "\" rx=\"44\" ry=\"9\" fill=\"" + other + "\" " + ink + "/>" +
               shine(30, vh / 2, 8, 5);
        break;
    default: // a cheese wedge with holes
        body = "<path d=\"M6 " + std::to_string(vh - 8) + " L94 " + std::to_string(vh - 8) +
               " L80 12 Q50 8 6 " + std::to_string(vh / 2) + " Z\" fill=\"#ffc93c\" " + ink + "/>" +
               "<circle cx=\"40\" cy=\"" + std::to_string(vh - 26) +
               "\" r=\"8\" fill=\"#e9a45b\"/><circle cx=\"66\" cy=\"" + std::to_string(vh - 36) +
               "\" r=\"6\" fill=\"#e9a45b\"/>" + shine(30, vh / 2 + 4, 10, 4);
        break;
    }
    return head + body + "</svg>";
}

/// A full kitchen wall and counter, 1280 x 720 SVG pixels.
inline std::string kitchenSvg() {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1280\" height=\"720\">"
                    "<rect width=\"1280\" height=\"720\" fill=\"#fdf3e1\"/>";
    // Odd rows start 30 further right, half a step, as in brickwork. Tiles of 56 in steps of 60
    // leave gaps of 4, and the last row ends at 416, just above the counter at 420.
    for (int y = 0; y < 420; y += 60)
        for (int x = (y / 60) % 2 * 30; x < 1280; x += 60)
            s += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                 "\" width=\"56\" height=\"56\" rx=\"6\" fill=\"#f6e6c8\"/>";
    s += "<rect x=\"120\" y=\"60\" width=\"300\" height=\"220\" rx=\"24\" fill=\"#bfe9ff\" "
         "stroke=\"#4a2c1d\" stroke-width=\"5\"/>"
         "<rect x=\"0\" y=\"420\" width=\"1280\" height=\"300\" fill=\"#b7793f\" "
         "stroke=\"#4a2c1d\" stroke-width=\"5\"/>"
         "<rect x=\"0\" y=\"420\" width=\"1280\" height=\"30\" fill=\"#c98a4e\"/>"
         "<ellipse cx=\"640\" cy=\"700\" rx=\"600\" ry=\"20\" fill=\"#4a2c1d\" opacity=\"0.15\"/>"
         "</svg>";
    return s;
}

/// A scratch art folder for one benchmark run.
class BenchArt {
public:
    BenchArt() {
        // The process id keeps runs side by side apart. Two of these in one process would share
        // the folder, and the first destroyed would delete it for the other, so keep one alive at
        // a time.
        m_dir = std::filesystem::temp_directory_path() /
                ("pk-render-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir / "art");
    }
    ~BenchArt() {
        std::error_code ec;
        // The error_code form reports a failed removal without throwing, which would end the
        // program from a destructor.
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(m_dir / "art" / name) << text;
        return "art/" + name;
    }
    std::string dir() const { return m_dir.string(); }

private:
    std::filesystem::path m_dir;
};

/// A kitchen: the background and `sprites - 1` pictures from `pictures` files
/// (a few turned, mirrored or see-through), `emitters` particle emitters with
/// 60 live particles each, and `texts` texts (half interface, half world).
inline void buildKitchen(Scene& scene, const BenchArt& art, int sprites, int pictures, int emitters,
                         int texts) {
    // Made before the food: the pulsing benchmark rescales roots from index 1 and leaves root 0
    // alone.
    SceneObject& bg = scene.create("kitchen");
    bg.sprite = Sprite{};
    bg.sprite->image = art.write("kitchen.svg", kitchenSvg());
    // 1280 x 720 at 100 SVG pixels to a world unit, the scale the food uses too.
    bg.sprite->size = {12.8f, 7.2f};
    bg.sprite->order = -10;
    std::vector<std::string> files;
    for (int i = 0; i < pictures; ++i) {
        int px = 60 + (i * 37) % 90;
        files.push_back(art.write("food" + std::to_string(i) + ".svg", foodSvg(i, px)));
    }
    for (int i = 0; i < sprites - 1; ++i) {
        SceneObject& o = scene.create("food" + std::to_string(i));
        // pictures must be at least 1 once there is any food. With 40 pictures, 299 foods use each
        // file seven or eight times.
        int kind = i % pictures;
        int px = 60 + (kind * 37) % 90;
        Sprite s;
        s.image = files[static_cast<std::size_t>(kind)];
        // Whole-number sums until the last division round as foodSvg does, so the sprite keeps the
        // picture's proportions: kind 2 gives 1.34 x 1.67.
        s.size = {px / 100.0f, px * (3 + kind % 3) / 4 / 100.0f};
        s.order = i % 5;
        s.flipX = i % 19 == 0;
        if (i % 23 == 0) s.color.a = 0.6f;
        o.sprite = s;
        // Steps of 0.1 scatter the food over x from -6.0 to 5.9 and y from -3.2 to 3.1; i = 1
        // lands at (-0.7, -0.3).
        o.setLocalPosition({-6.0f + static_cast<float>((i * 53) % 120) / 10.0f,
                            -3.2f + static_cast<float>((i * 29) % 64) / 10.0f, 0});
        float scale = 0.7f + static_cast<float>(i % 7) * 0.1f;
        o.setLocalScale({scale, scale, 1});
        if (i % 17 == 0) o.setLocalEuler({0, 0, static_cast<float>(i % 40) - 20});
    }
    for (int e = 0; e < emitters; ++e) {
        SceneObject& o = scene.create("sparkle" + std::to_string(e));
        o.particles = ParticleEmitter{};
        o.particles->order = 6;
        // Put in by hand, so they exist without the emitter having to run first.
        for (int p = 0; p < 60; ++p) {
            ParticleEmitter::Particle q;
            q.pos = {-4.5f + 3.0f * static_cast<float>(e) + 0.02f * static_cast<float>(p * 7 % 50),
                     -1.0f + 0.03f * static_cast<float>(p * 11 % 60), 0};
            q.size = 0.08f + 0.004f * static_cast<float>(p % 30);
            q.color = {1, 0.8f, 0.3f, 0.3f + 0.01f * static_cast<float>(p % 60)};
            o.particles->particles.push_back(q);
        }
    }
    for (int t = 0; t < texts; ++t) {
        SceneObject& o = scene.create("label" + std::to_string(t));
        // Five to a row: t = 7 is column 2 of row 1, at (-0.3, -1.2).
        o.setLocalPosition({-5.5f + static_cast<float>(t % 5) * 2.6f,
                            -3.0f + static_cast<float>(t / 5) * 1.8f, 0});
        if (t % 2 == 0)
            o.uiText = UiText{std::to_string(100 + t * 37), true, 0.5f};
        else
            o.textMesh = TextMesh{"Yummy " + std::to_string(t), true, 0.4f};
    }
}

} // namespace pk::bench
