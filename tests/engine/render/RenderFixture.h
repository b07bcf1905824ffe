#pragma once
// A scene built in code, drawn by the Renderer into a small software canvas
// (320 x 180: 25 pixels per world unit at zoom 1), with a scratch art folder
// for tiny SVG pictures written by the test.

#include "../Fixture.h"

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareCanvas.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace pk::test {

/// Picture 100 x 100 px: left half red, right half blue.
inline constexpr const char* kHalvesSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
    R"(<rect x="0" y="0" width="50" height="100" fill="#ff0000"/>)"
    R"(<rect x="50" y="0" width="50" height="100" fill="#0000ff"/></svg>)";
/// Picture 100 x 100 px: top half green, bottom half black.
inline constexpr const char* kTopBottomSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
    R"(<rect x="0" y="0" width="100" height="50" fill="#00ff00"/>)"
    R"(<rect x="0" y="50" width="100" height="50" fill="#000000"/></svg>)";
/// Picture 100 x 100 px, all white (tint tests).
inline constexpr const char* kWhiteSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
    R"(<rect x="0" y="0" width="100" height="100" fill="#ffffff"/></svg>)";
/// A disc filling 100 x 100 px (a bite).
inline constexpr const char* kDiscSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
    R"(<circle cx="50" cy="50" r="50" fill="#000000"/></svg>)";

class ScratchArt {
public:
    ScratchArt() {
        static int n = 0;
        m_dir = std::filesystem::temp_directory_path() /
                ("pk-render-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        std::filesystem::create_directories(m_dir / "art");
    }
    ~ScratchArt() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    /// Writes `text` as art/<name> and returns the picture's name ("art/<name>").
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(m_dir / "art" / name) << text;
        return "art/" + name;
    }
    std::string dir() const { return m_dir.string(); }

private:
    std::filesystem::path m_dir;
};

class RenderFixture : public EngineFixture {
protected:
    static constexpr int kWidth = 320, kHeight = 180;
    static constexpr float kPixelsPerUnit = 25;

    RenderFixture()
        : canvas(kWidth, kHeight),
          renderer(std::make_unique<Renderer>(canvas.renderer(), options())) {}

    RenderOptions options() const {
        RenderOptions o;
        o.dataDir = art.dir();
        o.fontFile = findFont("", art.dir());
        o.background = {1, 1, 1, 1};
        return o;
    }

    void draw() { renderer->draw(scene()); }

    /// The canvas pixel showing world point `p` with no camera in the scene.
    Color at(Vec2 p) const {
        return canvas.pixel(static_cast<int>(kWidth / 2 + p.x * kPixelsPerUnit),
                            static_cast<int>(kHeight / 2 - p.y * kPixelsPerUnit));
    }

    /// A plain rectangle sprite of `color`, `size` units, at `pos`.
    SceneObject& rect(const std::string& name, Color color, Vec3 pos = {}, Vec2 size = {2, 2},
                      SceneObject* parent = nullptr) {
        SceneObject& o = scene().create(name, parent);
        o.setLocalPosition(pos);
        Sprite s;
        s.size = size;
        s.color = color;
        o.sprite = s;
        return o;
    }
    SceneObject& picture(const std::string& name, const std::string& image, Vec3 pos = {},
                         Vec2 size = {2, 2}, SceneObject* parent = nullptr) {
        SceneObject& o = rect(name, {1, 1, 1, 1}, pos, size, parent);
        o.sprite->image = image;
        return o;
    }

    ScratchArt art; // before the renderer, which reads from it
    SoftwareCanvas canvas;
    std::unique_ptr<Renderer> renderer;
};

inline constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kBlack{0, 0, 0, 1},
    kWhite{1, 1, 1, 1};

/// Whether two colours are the same within `tolerance` per component (alpha ignored).
inline bool near(Color a, Color b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

} // namespace pk::test
