/*
 * Builds rotations as quaternions and poses as affine matrices, and turns them back into angles or
 * an inverse mapping. Euler angles become a product of three axis rotations; trs uses Quat::rotate
 * to get its matrix columns, and matrix products chain transforms. Rotating assumes unit
 * quaternions, since inverse() only negates the vector part.
 */
#include "engine/base/Math.h"

#include <numbers>

namespace pk {
namespace {
constexpr float kRad = std::numbers::pi_v<float> / 180.0f;

// fmod keeps the sign, so -90 stays -90 and becomes 270 by adding a full turn.
float wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 359.9995f) a = 0; // keep 360 - epsilon from showing as 360
    return a;
}
} // namespace

Quat Quat::axisAngle(Vec3 axis, float degrees) {
    float h = degrees * kRad * 0.5f;
    float s = std::sin(h);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
}

Quat Quat::fromEuler(Vec3 d) {
    // Applied z first, then x, then y: q = qy * qx * qz.
    return axisAngle({0, 1, 0}, d.y) * axisAngle({1, 0, 0}, d.x) * axisAngle({0, 0, 1}, d.z);
}

Vec3 Quat::toEuler() const {
    // Inverse of fromEuler (R = Ry * Rx * Rz).
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push this just past 1, where asin would return NaN.
    sinX = std::fmax(-1.0f, std::fmin(1.0f, sinX));
    float ex, ey, ez;
    // With x at 90 degrees either way, y and z turn about the same axis and can't be told apart,
    // so z is set to 0 and y takes the whole turn.
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) / kRad;
        ez = 0;
    } else {
        ex = std::asin(sinX) / kRad;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) / kRad;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) / kRad;
    }
    return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 Quat::rotate(Vec3 v) const {
    Quat p{v.x, v.y, v.z, 0};
    Quat r = (*this) * p * inverse();
    return {r.x, r.y, r.z};
}

// Scale acts first, then rotation, then translation: each of the first three columns is a rotated
// unit axis times its scale.
Affine Affine::trs(Vec3 t, Quat r, Vec3 s) {
    Vec3 cx = r.rotate({1, 0, 0}) * s.x;
    Vec3 cy = r.rotate({0, 1, 0}) * s.y;
    Vec3 cz = r.rotate({0, 0, 1}) * s.z;
    return {{cx.x, cx.y, cx.z, cy.x, cy.y, cy.z, cz.x, cz.y, cz.z, t.x, t.y, t.z}};
}

Vec3 Affine::apply(Vec3 p) const {
    return {m[0] * p.x + m[3] * p.y + m[6] * p.z + m[9],
            m[1] * p.x + m[4] * p.y + m[7] * p.z + m[10],
            m[2] * p.x + m[5] * p.y + m[8] * p.z + m[11]};
}

Vec3 Affine::applyVector(Vec3 v) const {
    return {m[0] * v.x + m[3] * v.y + m[6] * v.z, m[1] * v.x + m[4] * v.y + m[7] * v.z,
            m[2] * v.x + m[5] * v.y + m[8] * v.z};
}

bool Affine::inverse2D(Affine& out) const {
    float a = m[0], b = m[3], c = m[1], d = m[4];
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-9f) return false;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    float tx = m[9], ty = m[10];
    // The new offset is the old one sent through the inverted 2x2 part and negated. With scale 2
    // and offset (4, 0) it is (-2, 0), so x = 4 maps to 0. z passes through unchanged.
    out.m = {ia, ic, 0, ib, id, 0, 0, 0, 1, -(ia * tx + ib * ty), -(ic * tx + id * ty), 0};
    return true;
}

// The product applies b first, then a.
Affine operator*(const Affine& a, const Affine& b) {
    Affine r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 3; ++row) {
            float v = 0;
            for (int k = 0; k < 3; ++k)
                v += a.m[k * 3 + row] * b.m[col * 3 + k];
            // Only the offset column has the implicit 1 in its last row, so only it picks up a's
            // translation.
            if (col == 3) v += a.m[9 + row];
            r.m[col * 3 + row] = v;
        }
    }
    return r;
}

} // namespace pk
