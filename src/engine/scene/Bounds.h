#pragma once
// World-space bounds of an object's renderer (sprite, text mesh or particles),
// and the rule for which of two objects is drawn on top.

#include "engine/base/Math.h"

#include <optional>

namespace pk {

class SceneObject;

struct Rect {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    Vec2 center() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
    bool containsStrictly(Vec2 p) const {
        return p.x > minX && p.x < maxX && p.y > minY && p.y < maxY;
    }
    bool contains(Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

/// The axis-aligned box around the corners of the picture (or text, or live
/// particles) after the world transform; nothing when the object has no renderer.
std::optional<Rect> rendererBounds(const SceneObject& o);
/// The box around the object's enabled hit areas, for aiming a tap at it.
std::optional<Rect> hitBounds(const SceneObject& o);
/// Sorting order of whatever renderer the object has (0 without one).
int renderOrder(const SceneObject& o);

} // namespace pk
