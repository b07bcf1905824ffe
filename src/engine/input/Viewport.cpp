/*
 * Fits the 16:9 design area into the window and derives everything else from that one rectangle,
 * designBox: the visible size, the anchor shifts and both pixel conversions. View::of reads the
 * camera separately.
 */
#include "engine/input/Viewport.h"

#include "engine/scene/Scene.h"

namespace pk {

std::optional<Fit> fitNamed(std::string_view name) {
    if (name == "expand") return Fit::Expand;
    if (name == "stretch") return Fit::Stretch;
    return std::nullopt;
}

Viewport::Box Viewport::designBox() const {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // Compared in whole numbers: a 16:9 window is the design area's own shape
    // and maps exactly as a stretched one.
    const long long wide = 9LL * width, tall = 16LL * height;
    if (fit == Fit::Stretch || wide == tall || width <= 0 || height <= 0) return {0, 0, w, h};
    // A 1600 x 720 window compares 14400 with 11520, so the box is 1280 wide with 160 pixels left
    // over on each side.
    if (wide > tall) {
        float bw = h * 16 / 9;
        return {(w - bw) / 2, 0, bw, h};
    }
    float bh = w * 9 / 16;
    return {0, (h - bh) / 2, w, bh};
}

Vec2 Viewport::shownSize() const {
    Box b = designBox();
    return {kDesignWidth * static_cast<float>(width) / b.width,
            kDesignHeight * static_cast<float>(height) / b.height};
}

Vec2 Viewport::anchorShift(Vec2 anchor) const {
    if (anchor.x == 0 && anchor.y == 0) return {};
    Vec2 shown = shownSize();
    // Half the extra size lies on each side. At 1600 x 720 the window shows 16 units across, so an
    // anchor of x = 1 shifts by 1.6.
    return {anchor.x * (shown.x - kDesignWidth) / 2, anchor.y * (shown.y - kDesignHeight) / 2};
}

Vec2 Viewport::screenToDesign(Vec2 px) const {
    Box b = designBox();
    return {((px.x - b.left) / b.width - 0.5f) * kDesignWidth,
            (0.5f - (px.y - b.top) / b.height) * kDesignHeight};
}

Vec2 Viewport::designToScreen(Vec2 d) const {
    Box b = designBox();
    return {(d.x / kDesignWidth + 0.5f) * b.width + b.left,
            (0.5f - d.y / kDesignHeight) * b.height + b.top};
}

View View::of(const Scene& scene) {
    View v;
    if (SceneObject* cam = scene.camera()) {
        Vec3 p = cam->worldPosition();
        v.center = {p.x, p.y};
        // The view divides by zoom, so zero or a negative value falls back to 1.
        v.zoom = cam->camera->zoom > 0 ? cam->camera->zoom : 1;
    }
    return v;
}

} // namespace pk
