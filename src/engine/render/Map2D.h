#pragma once
// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty): an object's world
// matrix seen from the front, the camera's projection to window pixels, and the
// way from one picture's pixels into another's (masks). Not for 3D: depth is
// dropped, which is how a turn about y mirrors or narrows a picture.

#include "engine/base/Math.h"

#include <cmath>

namespace pk {

struct Map2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// The xy part of a world matrix (what the camera sees of it).
    static Map2D of(const Affine& m) { return {m.m[0], m.m[1], m.m[3], m.m[4], m.m[9], m.m[10]}; }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    /// False (and `out` untouched) when the map squashes everything onto a line.
    bool inverse(Map2D& out) const {
        float det = determinant();
        if (std::fabs(det) < 1e-12f) return false;
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        out = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
        return true;
    }
    /// First `inner`, then this.
    Map2D after(const Map2D& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

} // namespace pk
